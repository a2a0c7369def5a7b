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
for f in ./usr/bin/velkortools ./usr/libexec/velkortools/velkortools-window.so ./usr/bin/velkor-sim \
    ./usr/share/applications/velkortools.desktop \
    ./usr/share/icons/hicolor/scalable/apps/velkortools.svg \
    ./usr/share/metainfo/org.velkortools.VelkorTools.metainfo.xml \
    ./usr/share/man/man1/velkortools.1.gz ./usr/share/man/man1/velkor-sim.1.gz \
    ./usr/share/doc/velkortools/copyright ./usr/share/doc/velkortools/changelog.gz \
    ./usr/share/doc/velkortools/examples/site-numbers.lua \
    ./usr/share/doc/velkortools/examples/soak-outputs.lua \
    ./usr/share/doc/velkortools/examples/login-from-file.lua; do
    grep -q " $f\$" <<<"$list" || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins liblua5.4-0; do
    grep -q "$d" <<<"$depends" || { echo "missing dependency: $d"; exit 1; }
done
dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/velkortools.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.velkortools.VelkorTools.metainfo.xml"
file "$out/root/usr/bin/velkortools" | grep -q ELF
# The command line needs none of the graphical libraries: the window's library does.
needed=$(readelf -d "$out/root/usr/bin/velkortools" | grep NEEDED)
if grep -qiE 'widgets|gui|charts|opengl|egl|x11|xcb' <<<"$needed"; then
    echo "velkortools needs a graphical library:"; echo "$needed"; exit 1
fi
readelf -d "$out/root/usr/libexec/velkortools/velkortools-window.so" | grep -q 'NEEDED.*Widgets' ||
    { echo "the window's library does not need Qt Widgets"; exit 1; }
# The package carries stripped programs while the build directory keeps its symbols.
file "$build/velkortools" | grep -q 'not stripped' ||
    { echo "the program in the build directory lost its symbols"; exit 1; }
size=$(dpkg-deb -f "$deb" Installed-Size)
echo "installed size: $size KiB"
[ "$size" -lt 2048 ] || { echo "installed size $size KiB is not under 2 MiB"; exit 1; }
# Debian's own checks: any error or warning fails; informational tags are shown.
root=()
[ "$(id -u)" -eq 0 ] && root=(--allow-root)
report=$(lintian "${root[@]}" --display-info --fail-on error,warning "$deb") ||
    { echo "$report"; echo "lintian failed"; exit 1; }
[ -z "$report" ] || echo "$report"
# Nor any tag of the hardening or of a section the programs should not carry, informational or
# not. Fortified calls need an optimizing build: a Debug build is let off that one only.
hardening=$(grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section)' <<<"$report" || true)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$build_type" = Debug ]; then
    hardening=$(grep -v ': hardening-no-fortify-functions' <<<"$hardening" || true)
fi
[ -z "$hardening" ] || { echo "the programs are not hardened:"; echo "$hardening"; exit 1; }
echo "package ok"
