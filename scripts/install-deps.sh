#!/usr/bin/env bash
# Installs the Debian packages Kalto needs, only those that are missing.
#   install-deps.sh run      packages to build and run the program
#   install-deps.sh package  those, plus what builds the Debian package
#   install-deps.sh test     those, plus what the tests and benchmarks need
# Quiet when everything is already there; needs root (or sudo) otherwise.
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-wine fonts-liberation2)
package_packages=(dpkg-dev file)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool xclip openbox x11-utils imagemagick
               desktop-file-utils appstream
               at-spi2-core dbus-daemon dbus-bin dbus-x11 python3-pyatspi clang libclang-rt-dev
               clang-format fonts-dejavu-core locales-all libmpfr-dev qt6-gtk-platformtheme gnome-themes-extra lintian
               weston wl-clipboard
               qemu-user g++-aarch64-linux-gnu g++-mingw-w64-x86-64-posix wine wine64 nsis)

case "${1:-run}" in
  run)     wanted=("${run_packages[@]}") ;;
  package) wanted=("${run_packages[@]}" "${package_packages[@]}") ;;
  test)    wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)       echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]} (run as root to install them)" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
