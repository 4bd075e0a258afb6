#!/usr/bin/env bash
# make windows-package with a certificate, a throwaway self-signed one made
# here with a passphrase: kalto.exe, kalto-convert.exe, the installer and the
# uninstaller it installs are signed by it and verify; the tests' own build,
# given no certificate, is unsigned.
#   windows_signing_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 build=$2
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
scratch=$(mktemp -d -p "$build" signing.XXXXXX)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT

echo "a throwaway passphrase" >"$scratch/passphrase"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Kalto signing test" \
  -keyout "$scratch/key.pem" -passout "file:$scratch/passphrase" -out "$scratch/cert.pem" 2>/dev/null ||
  { echo "openssl could not make a certificate"; exit 1; }

make -s -C "$source_dir" windows-package BUILD_DIR="$scratch/b" SIGN_CERT="$scratch/cert.pem" \
  SIGN_KEY="$scratch/key.pem" SIGN_PASSWORD_FILE="$scratch/passphrase" >"$scratch/make.log" 2>&1 ||
  { tail -30 "$scratch/make.log"; exit 1; }
package=$scratch/b-windows-package

# signed_by_test FILE: a valid signature by the throwaway certificate.
signed_by_test() {
  osslsigncode verify -CAfile "$scratch/cert.pem" -in "$1" >"$scratch/verify.log" 2>&1 &&
    grep -q 'CN=Kalto signing test' "$scratch/verify.log"
}
check "kalto.exe is signed" signed_by_test "$package/src/win32/kalto.exe"
check "kalto-convert.exe is signed" signed_by_test "$package/src/convert/kalto-convert.exe"
installer=$(ls "$package"/Kalto-*-setup.exe)
check "the installer is signed" signed_by_test "$installer"
check "make says so" grep -q 'setup.exe (both signed)' "$scratch/make.log"

# The prefix made before the installer runs in it; wine's errors kept, to
# show if it does not install.
wine wineboot -i >"$scratch/wineboot.log" 2>&1
WINEDEBUG=err+all wine "$installer" /S >"$scratch/install.log" 2>&1
status=$?
installed=$(find "$WINEPREFIX/drive_c" -path '*/Programs/Kalto' -type d | head -1)
check "the installer installs (it ended with $status)" test -f "$installed/kalto.exe"
[[ -f $installed/kalto.exe ]] || tail -n 20 "$scratch/wineboot.log" "$scratch/install.log"
check "the installed program is the signed one" cmp -s "$installed/kalto.exe" "$package/src/win32/kalto.exe"
check "the uninstaller it writes is signed" signed_by_test "$installed/uninstall.exe"

check "without a certificate nothing is signed" sh -c "! osslsigncode verify -in '$build/src/win32/kalto.exe' >/dev/null 2>&1"

echo "$passed passed, $failed failed"
((failed == 0))
