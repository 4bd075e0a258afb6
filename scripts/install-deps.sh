#!/usr/bin/env bash
# Installs the packages Kalto needs, only those that are missing, on Debian 12
# and 13 and Ubuntu 24.04 and 26.04 (the same names serve on each).
#   install-deps.sh SET...              installs what the sets need
#   install-deps.sh --simulate SET...   checks that every package of the sets
#                                       can be installed here, installs nothing
# Sets: run (build and run the program), package (also build the Debian
# package), check (also the unit tests and benchmarks), lint (lintian and the
# desktop and AppStream validators), clang (the other compiler), web (build
# the browser page), test (everything the tests need, and the browser
# tests' npm modules in build-deps/npm).
# Quiet when everything is already there; needs root (or sudo) otherwise.
set -euo pipefail

run_packages=(make cmake ninja-build g++ pkgconf libwayland-dev qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-wine fonts-liberation2)
package_packages=(dpkg-dev file)
check_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev locales-all fonts-dejavu-core imagemagick
                clang-format)
lint_packages=(lintian desktop-file-utils appstream)
web_packages=(make cmake ninja-build emscripten fonts-wine fonts-liberation2 python3-fonttools python3-brotli)
windows_packages=(make cmake ninja-build g++-mingw-w64-x86-64-posix nsis osslsigncode)
test_packages=(chromium xvfb xauth xdotool xclip openbox x11-utils
               at-spi2-core dbus-daemon dbus-bin dbus-x11 python3-pyatspi orca clang libclang-rt-dev
               qt6-gtk-platformtheme gnome-themes-extra
               weston wl-clipboard
               qemu-user g++-aarch64-linux-gnu g++-mingw-w64-x86-64-posix wine wine64 nsis
               x11-xserver-utils
               debootstrap gpg wget xz-utils stress-ng openssl diffoscope-minimal)

# The page's other two engines, Debian's own: Ubuntu ships Firefox as a snap
# and WebKit's driver outside main, so they play there only on Debian.
if grep -qx 'ID=debian' /etc/os-release 2>/dev/null; then
  test_packages+=(firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0)
fi

simulate=0
[[ ${1:-} == --simulate ]] && { simulate=1; shift; }
(($#)) || set -- run
wanted=()
for set in "$@"; do
  case "$set" in
    run)     wanted+=("${run_packages[@]}") ;;
    package) wanted+=("${run_packages[@]}" "${package_packages[@]}") ;;
    check)   wanted+=("${run_packages[@]}" "${package_packages[@]}" "${check_packages[@]}") ;;
    lint)    wanted+=("${lint_packages[@]}") ;;
    clang)   wanted+=(clang) ;;
    web)     wanted+=("${web_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    test)    wanted+=("${run_packages[@]}" "${package_packages[@]}" "${check_packages[@]}"
                      "${lint_packages[@]}" "${web_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}") ;;
    *)       echo "usage: $0 [--simulate] run|package|check|lint|clang|web|windows|test..." >&2; exit 2 ;;
  esac
done
# npm comes with Node.js from elsewhere, and as a package of its own with
# Debian's.
if [[ " $* " == *" test "* ]] && ! command -v npm >/dev/null; then wanted+=(npm); fi

# The browser tests' modules (playwright-core drives Debian's chromium, no
# browser download; axe-core), at the lock file's versions, without their
# install scripts.
npm_modules() {
  [[ " $* " == *" test "* ]] || return 0
  local root dir
  root="$(cd "$(dirname "$0")/.." && pwd)"
  dir="$root/build-deps/npm"
  if [[ -f $dir/node_modules/.package-lock.json && $dir/node_modules/.package-lock.json -nt $root/tests/web/package-lock.json ]]; then
    return 0
  fi
  mkdir -p "$dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
}

if ((simulate)); then
  # apt resolves every name and its dependencies; a name this release lacks fails here.
  apt-get install --simulate -qq "${wanted[@]}" >/dev/null
  echo "all ${#wanted[@]} packages of: $* can be installed here"
  exit 0
fi

# A stamp newer than dpkg's database and this script: the same sets were
# found complete since the last change to the installed packages.
stamp="$(cd "$(dirname "$0")/.." && pwd)/build-deps/$(IFS=-; echo "$*").stamp"
status=/var/lib/dpkg/status
if [[ -f $stamp && $stamp -nt $status && $stamp -nt $0 ]]; then npm_modules "$@"; exit 0; fi

# One query for all of them; a package dpkg does not know is missing too.
installed=$(dpkg-query -W -f='${Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
  sed -n 's/^install ok installed //p' || true)
missing=()
for p in "${wanted[@]}"; do
  grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  mkdir -p "$(dirname "$stamp")" && touch "$stamp"
  npm_modules "$@"
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]} (run as root to install them)" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
npm_modules "$@"
