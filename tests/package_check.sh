#!/usr/bin/env bash
# Builds the Debian package from the build directory given and checks what it holds.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/velkortools_*.deb)
echo "package: $(basename "$deb")"
list=$(dpkg-deb -c "$deb")
for f in ./usr/bin/velkortools ./usr/bin/velkor-sim ./usr/share/applications/velkortools.desktop \
    ./usr/share/icons/hicolor/scalable/apps/velkortools.svg \
    ./usr/share/metainfo/org.velkortools.VelkorTools.metainfo.xml; do
    grep -q " $f\$" <<<"$list" || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins; do
    grep -q "$d" <<<"$depends" || { echo "missing dependency: $d"; exit 1; }
done
dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/velkortools.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.velkortools.VelkorTools.metainfo.xml"
file "$out/root/usr/bin/velkortools" | grep -q ELF
echo "package ok"
