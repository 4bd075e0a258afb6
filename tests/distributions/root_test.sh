#!/usr/bin/env bash
# Kalto in a fresh root of another distribution, as a new user there meets
# it: the install step, the test build with every warning an error, the unit
# tests, the program built with the release's Clang too (warnings as
# errors), the Debian package built there and lintian on it. With a
# package, only that package in a copy of the bare root, as a user installs
# it: apt brings what it depends on, and both programs run.
#   root_test.sh debian-12|debian-13|ubuntu-26.04 WORK_DIR [PACKAGE.deb]
# The root is made with debootstrap from the archive this machine's own apt
# configuration names (Ubuntu from the same registry's ubuntu/ path), or from
# KALTO_DEBIAN_MIRROR / KALTO_UBUNTU_MIRROR. A root that got through its
# install step once is kept in WORK_DIR and used again.
set -euo pipefail
name=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)
package=${3:+$(realpath "$3")}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
root=$work/$name
started=$SECONDS

# The host's Debian archive, as its apt configuration names it. Every
# Ubuntu release is made by debootstrap's gutsy script.
host_archive=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' | grep -m1 '/debian/$' || true)
case $name in
  debian-12)
    suite=bookworm script=bookworm components=main keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    mirror=${KALTO_DEBIAN_MIRROR:-$host_archive} ;;
  debian-13)
    suite=trixie script=trixie components=main keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    mirror=${KALTO_DEBIAN_MIRROR:-$host_archive} ;;
  ubuntu-26.04)
    suite=resolute script=gutsy components=main,universe keyring=$work/ubuntu-archive-keyring.gpg
    mirror=${KALTO_UBUNTU_MIRROR:-${host_archive%/debian/}/ubuntu/} ;;
  *) echo "usage: $0 debian-12|debian-13|ubuntu-26.04 WORK_DIR [PACKAGE.deb]" >&2; exit 2 ;;
esac
mirror=${mirror%/}
[[ $mirror == http*://* ]] || { echo "$name: no archive found in this machine's apt configuration" >&2; exit 1; }
# debootstrap's and our downloads go through apt's proxy, if it has one.
eval "$(apt-config shell http_proxy Acquire::http::Proxy https_proxy Acquire::https::Proxy)"
export http_proxy https_proxy

# Ubuntu's archive key, taken from its keyring package and accepted only by
# its fingerprint ("Ubuntu Archive Automatic Signing Key (2018)").
ubuntu_key=F6ECB3762474EDA9D21B7022871920D1991BC93C
fetch_ubuntu_key() {
  local scratch deb
  scratch=$(mktemp -d)
  deb=$(wget -qO- "$mirror/dists/$suite/main/binary-amd64/Packages.xz" | xz -d |
        awk '/^Package: ubuntu-keyring$/ { found = 1 } found && /^Filename:/ && !name { name = $2 } END { print name }')
  wget -qO "$scratch/keyring.deb" "$mirror/$deb"
  dpkg-deb -x "$scratch/keyring.deb" "$scratch/x"
  mkdir -m 700 "$scratch/gnupg"
  gpg --homedir "$scratch/gnupg" -q --import "$scratch/x/usr/share/keyrings/ubuntu-archive-keyring.gpg" 2>/dev/null
  gpg --homedir "$scratch/gnupg" --export "$ubuntu_key" >"$keyring"
  rm -rf "$scratch"
  gpg --show-keys --with-colons "$keyring" 2>/dev/null | grep -q "^fpr:*$ubuntu_key:" ||
    { echo "$name: the archive's keyring package has no key $ubuntu_key" >&2; exit 1; }
}

mounted=()
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap cleanup EXIT

# A bare root is kept for packages; one with the install step done, for
# the rest.
[[ -z $package ]] || root=$work/$name-bare
if [[ ! -e $root/.kalto-installed && ! -e $root/.bare ]]; then
  umount -l "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
  [[ $name != ubuntu-* ]] || fetch_ubuntu_key
  echo "$name: debootstrap $suite from $mirror"
  debootstrap --variant=minbase --components="$components" --keyring="$keyring" \
    "$suite" "$root" "$mirror" "/usr/share/debootstrap/scripts/$script" >"$work/$name-debootstrap.log" 2>&1 ||
    { tail -20 "$work/$name-debootstrap.log"; exit 1; }
  echo "deb $mirror $suite ${components//,/ }" >"$root/etc/apt/sources.list"
  # The host's apt settings for reaching the archive (proxies, validity).
  apt-config dump | grep -E '^Acquire::(https?::Proxy|Check-Valid-Until|Check-Date)[ :]' \
    >"$root/etc/apt/apt.conf.d/99host-archive" || true
  [[ -z $package ]] || touch "$root/.bare"
fi

if [[ -n $package ]]; then
  copy=$work/$name-with-package
  rm -rf --one-file-system "$copy" && cp -a "$root" "$copy" && cp "$package" "$copy/tmp/kalto.deb"
  mount -t proc proc "$copy/proc" && mounted+=("$copy/proc")
  run() { chroot "$copy" /usr/bin/env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 bash -c "$1"; }
  echo "$name: apt install $(basename "$package") in a bare root"
  run 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/kalto.deb' \
    >"$work/$name-package-install.log" 2>&1 || { tail -30 "$work/$name-package-install.log"; exit 1; }
  converted=$(run 'kalto-convert FRF EUR 838.47')
  [[ $converted == "127.82 Euros" ]] || { echo "$name: kalto-convert FRF EUR 838.47 says '$converted'"; exit 1; }
  # The window keeps running until it is closed: 8 s up on Qt's offscreen
  # platform means every library and plugin it needs was found.
  status=0
  run 'QT_QPA_PLATFORM=offscreen timeout 8 kalto' >"$work/$name-package-run.log" 2>&1 || status=$?
  [[ $status == 124 ]] || { echo "$name: kalto ended with status $status:"; cat "$work/$name-package-run.log"; exit 1; }
  echo "$name: installed with $(run 'dpkg-query -W -f="\${Status}\n" kalto'), kalto-convert converts, kalto runs"
  cleanup && rm -rf --one-file-system "$copy"
  exit 0
fi

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
# Fresh sources each time; the build folders, outside them, are kept.
rm -rf "$root/src" && mkdir -p "$root/src/kalto"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
  tar -xf - -C "$root/src/kalto"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 \
    bash -c "cd /src/kalto && $1"
}
echo "$name: install step"
in_root 'scripts/install-deps.sh check lint' >"$work/$name-install.log" 2>&1 ||
  { tail -40 "$work/$name-install.log"; exit 1; }
touch "$root/.kalto-installed"
in_root 'scripts/install-deps.sh --simulate test'
echo "$name: test build (warnings as errors) and unit tests"
in_root 'make check BUILD_DIR=/build/kalto' >"$work/$name-check.log" 2>&1 || { tail -60 "$work/$name-check.log"; exit 1; }
echo "$name: the program with Clang (warnings as errors)"
in_root 'scripts/install-deps.sh clang && CC=clang CXX=clang++ cmake -S . -B /build/kalto-clang -G Ninja \
  -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF -DKALTO_WERROR=ON && cmake --build /build/kalto-clang' \
  >"$work/$name-clang.log" 2>&1 || { tail -40 "$work/$name-clang.log"; exit 1; }
echo "$name: Debian package and lintian"
in_root 'ctest --test-dir /build/kalto-test -L package --output-on-failure' >"$work/$name-package.log" 2>&1 ||
  { tail -40 "$work/$name-package.log"; exit 1; }
in_root 'make package BUILD_DIR=/build/kalto && lintian --pedantic /build/kalto/kalto_*.deb' >>"$work/$name-package.log" 2>&1 ||
  { tail -40 "$work/$name-package.log"; exit 1; }
if grep -E '^[EW]: ' "$work/$name-package.log"; then echo "$name: lintian found the above"; exit 1; fi

versions=$(in_root 'printf "Qt %s, %s, %s, lintian %s" "$(dpkg-query -W -f="\${Version}" qt6-base-dev)" \
  "$(g++ --version | head -1)" "$(clang --version | head -1)" "$(dpkg-query -W -f="\${Version}" lintian)"')
echo "$name: $versions"
echo "$name: unit tests: $(grep -E 'tests passed' "$work/$name-check.log")"
echo "$name: package tests: $(grep -E 'tests passed' "$work/$name-package.log"); lintian: no error or warning"
echo "$name: its package: $(ls "$root"/build/kalto/kalto_*.deb)"
echo "$name: done in $((SECONDS - started)) s"
