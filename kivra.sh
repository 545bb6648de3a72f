#!/usr/bin/env bash
# Set-up, build, start and test of KiVra Kod Editörü on Debian 12.
#   ./kivra.sh run    install what is missing, build, start the editor
#   ./kivra.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqscintilla2-qt5-dev
  qtwebengine5-dev libqt5webchannel5-dev
  qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-plugins-good
  libcurl4-openssl-dev libqt5svg5-dev libgif-dev nlohmann-json3-dev libstemmer-dev libicu-dev sqlite3
  nodejs python3 python3-pycodestyle vulture python3-pip python3-venv xterm
  xdg-user-dirs xdg-utils qttranslations5-l10n fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth x11-utils openssl locales
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  # Debian's nodejs comes without npm; a nodejs that bundles npm conflicts with it.
  if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Eksik paketler kuruluyor: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    shift
    exec ./build/kivra/kivra "$@"
    ;;
  test)
    install_missing
    build
    cd build
    ctest --output-on-failure -j "$(nproc)" --timeout 900
    ;;
  *)
    echo "kullanım: $0 run | test" >&2
    exit 2
    ;;
esac
