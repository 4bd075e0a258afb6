#!/usr/bin/env bash
# make dist twice, from two clones of the commit in folders of different
# depths, one after the other: every file the same to the bit (diffoscope
# shows what differs when one is not). Then what a user does with each file
# of the first: the Debian package installed by apt in a bare Debian 12
# root, both programs run there; the installer, the portable kalto.exe and
# kalto-convert.exe under wine; the site unpacked from its .zip and from
# its .tar.gz, shown by chromium with the rate line the core computes.
#   dist_test.sh SOURCE_DIR WORK_DIR KALTO_DRIVER_EXE
set -uo pipefail
source_dir=$(realpath "$1") driver=$(realpath "$3")
work=$(mkdir -p "$2" && realpath "$2")
tests=$(dirname "$(realpath "$0")")/..
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

first=$work/one/kalto second=$work/two/levels/deeper/kalto
for clone in "$first" "$second"; do
  rm -rf "$clone" && git clone -q "$source_dir" "$clone" || exit 1
  echo "make dist in $clone"
  (cd "$clone" && make --no-print-directory dist) >"$clone.log" 2>&1 || { tail -40 "$clone.log"; exit 1; }
done
if cmp -s "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS"; then
  check "two clones' dist/ are the same to the bit" true
  cat "$first/dist/SHA256SUMS"
else
  check "two clones' dist/ are the same to the bit" false
  diff "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS"
  for file in "$first"/dist/*; do
    other=$second/dist/$(basename "$file")
    cmp -s "$file" "$other" && continue
    if command -v diffoscope >/dev/null; then
      diffoscope --text - --max-report-size 200000 "$file" "$other" | head -200
    else
      echo "$(basename "$file") differs (diffoscope, not installed here, would say where)"
    fi
  done
fi
dist=$first/dist
version=$(make -s --no-print-directory -C "$source_dir" version)
for name in kalto_"$version"_debian-12_amd64.deb Kalto-"$version"-setup.exe kalto-"$version"-portable.exe \
            kalto-convert-"$version".exe kalto-"$version"-site.tar.gz kalto-"$version"-site.zip kalto-"$version".tar.gz; do
  check "dist/ holds $name, in SHA256SUMS" grep -q " $name\$" "$dist/SHA256SUMS"
done
check "SHA256SUMS checks" sh -c "cd '$dist' && sha256sum --quiet -c SHA256SUMS"

check "the package installs in a bare Debian 12 and both programs run" \
  "$tests/distributions/root_test.sh" debian-12 "$work/roots" "$dist/kalto_${version}_debian-12_amd64.deb"

check "the installer, kalto.exe and kalto-convert.exe under wine" \
  env WINEPREFIX="$work/wine" bash "$tests/win32/windows_package_test.sh" "$dist/Kalto-$version-setup.exe" "$driver" \
  "$work" "$dist/kalto-$version-portable.exe" "$dist/kalto-convert-$version.exe"

# shown SITE_DIR: the rate line as chromium shows the page served from SITE_DIR.
shown() {
  local log=$work/server.log port line
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" >"$log" 2>&1 &
  local server=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on [0-9.]* port \([0-9]*\) .*/\1/p' "$log")
    [[ -n $port ]] && break
    sleep 0.1
  done
  line=$(timeout 60 chromium --headless=new --no-sandbox --user-data-dir="$work/chromium" --virtual-time-budget=10000 \
         --dump-dom "http://127.0.0.1:$port/" 2>/dev/null | grep -o 'id="LabelTaux"[^<]*' | sed 's/.*>//')
  kill "$server"
  echo "$line"
}
for kind in zip tar.gz; do
  site=$work/site-$kind
  rm -rf "$site" && mkdir -p "$site"
  if [[ $kind == zip ]]; then
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
      "$dist/kalto-$version-site.zip" "$site"
  else
    tar -xzf "$dist/kalto-$version-site.tar.gz" -C "$site"
  fi
  line=$(shown "$site/kalto-$version-site")
  check "the site from its .$kind, in chromium: '$line'" grep -Eq '^1 Euros  =  6[.,]55957 Francs$' <<<"$line"
done

echo "$passed passed, $failed failed"
((failed == 0))
