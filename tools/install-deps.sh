#!/usr/bin/env bash
# Installs the Debian packages that are missing: what building and playing the game needs, and with
# --test also what the tests, benchmarks, pictures and checks need.
#   tools/install-deps.sh [--test]
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsigc++-3.0-dev libcurl4-openssl-dev libutf8proc-dev
  libfmt-dev libspdlog-dev libcli11-dev libglm-dev libdbus-1-dev fonts-quicksand
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy python3
  xvfb xauth xdotool imagemagick python3-aiosmtpd python3-dbus python3-gi openssl dbus-daemon
  clang-14 libclang-rt-14-dev e2fsprogs
)
case "${1:-}" in
  --test) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run this as root, or install sudo, to add: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
