# Shared by scripts/run and scripts/test: install what the build needs, then configure and build.
# Sourced, not run.

VELKOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELKOR_BUILD=${VELKOR_BUILD:-$VELKOR_ROOT/build}

velkor_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev
    qt6-charts-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6opengl6-dev
    libgl1-mesa-dev fonts-liberation xvfb xauth xdotool xclip libxtst-dev libxdamage-dev
    dpkg-dev file desktop-file-utils appstream lintian python3 openbox
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi ser2net openssl lld liblua5.4-dev poppler-utils ansible-core)

velkor_install_packages() {
    local missing=() p
    for p in "${velkor_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# velkor_build [DIR [CMAKE-ARGS...]]: configure and build (into $VELKOR_BUILD by default).
velkor_build() {
    local dir=${1:-$VELKOR_BUILD}
    [ $# -gt 0 ] && shift
    cmake -S "$VELKOR_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
