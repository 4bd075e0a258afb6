#!/usr/bin/env bash
# kalto-convert's own table: the names, the directions, the errors, the
# exit status and the alignment of the output with the input.
#   convert_test.sh KALTO_CONVERT [WRAPPER...]   (WRAPPER: wine, for kalto-convert.exe)
set -uo pipefail
program=$1
shift
wrapper=("$@")
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect DESCRIPTION STATUS STDOUT STDERR INPUT ARGUMENTS...: runs the
# program on INPUT with the arguments, with the point as separator unless
# they set one (the system's would be the C locale's on Linux and the
# regional settings' on Windows); the outputs are compared whole (Windows'
# line ends taken as Linux's).
expect() {
  local description=$1 status=$2 out=$3 err=$4 input=$5
  shift 5
  [[ " $* " == *" --decimal-separator="* ]] || set -- --decimal-separator=. "$@"
  printf '%s' "$input" | LC_ALL=C.UTF-8 "${wrapper[@]}" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  local said_out said_err
  said_out=$(tr -d '\r' <"$scratch/out")
  said_err=$(tr -d '\r' <"$scratch/err")
  if [[ $got == "$status" && $said_out == "$out" && $said_err == "$err" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s: status %s, out %q, err %q\n' "$description" "$got" "$said_out" "$said_err"
  fi
}

nl=$'\n'
# The names, in both directions.
expect "ISO code to the euro" 0 "152.45 Euros" "" "" FRF EUR 1000
expect "the euro to an ISO code" 0 "655.96 Francs" "" "" EUR FRF 100
expect "a country, any case" 0 "6.01 Euros" "" "" espagne eur 1000
expect "a currency name" 0 "1936.27 Lire Italienne" "" "" Euros "Lire Italienne" 1
expect "a country without its accent" 0 "333.37 Drachme" "" "" EUR Grece 1
expect "Euro and Euros" 0 "40.34 Francs Luxembourg" "" "" euro LUF 1
expect "--number: the amount alone" 0 "126.97" "" "" --number IEP EUR 100
expect "a comma when asked" 0 "2,93 Deutshe Mark" "" "" --decimal-separator=, EUR DEM 1,5
expect "the exponent form" 0 "6.55957E18 Francs" "" "" EUR FRF 1E18
expect "an amount with a sign, after --" 0 "-10399.13 Pesetas" "" "" EUR ESP -- -62.5

# Standard input: one line an amount, rows aligned with the input.
expect "lines from the input, the last without its line break" 0 "152.45 Euros${nl}1.52 Euros" "" \
  "1000${nl}10" FRF EUR
expect "a CR before the LF is dropped" 0 "152.45 Euros${nl}0.15 Euros" "" "1000"$'\r'"${nl}1" FRF EUR
expect "an empty line gives 0" 0 "0${nl}0.15 Euros" "" "${nl}1${nl}" FRF EUR
expect "a failing line: an empty line and the window's message" 1 "152.45 Euros${nl}${nl}0.15 Euros" \
  "kalto-convert: line 2: '12a' is not a valid floating point value." "1000${nl}12a${nl}1" FRF EUR
expect "overflow, named by its argument" 1 "${nl}1.52 Euros" "kalto-convert: argument 1: Floating point overflow." \
  "" FRF EUR 1E400 10
expect "a comma under a point" 1 "" "kalto-convert: line 1: '12,5' is not a valid floating point value." \
  "12,5" FRF EUR

# Usage errors.
usage="Try 'kalto-convert --help'."
expect "two national currencies" 2 "" \
  "kalto-convert: DEM and FRF are both national currencies: convert through EUR (DEM EUR, then EUR FRF)$nl$usage" \
  "" DEM FRF 1
expect "the euro twice" 2 "" "kalto-convert: one of FROM and TO is a national currency$nl$usage" "" EUR EUR 1
expect "an unknown currency" 2 "" "kalto-convert: unknown currency 'XYZ' (kalto-convert --list)$nl$usage" "" XYZ EUR 1
expect "no currencies" 2 "" "kalto-convert: name the currency to convert FROM and the one TO$nl$usage" ""
expect "an unknown option" 2 "" "kalto-convert: unknown option '--fast'$nl$usage" "" --fast FRF EUR 1
expect "a separator that is no mark" 2 "" \
  "kalto-convert: the decimal separator is ',' or '.', not ';'$nl$usage" "" --decimal-separator=';' FRF EUR 1

# The list, and the version.
"${wrapper[@]}" "$program" --decimal-separator=. --list 2>/dev/null | tr -d '\r' >"$scratch/list"
rows=$(wc -l <"$scratch/list")
if [[ $rows == 12 && $(sed -n 12p "$scratch/list") == "$(printf 'GRD\tGr\xc3\xa8ce\tDrachme\t333.37')" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1)) && echo "FAILED: --list has twelve rows, Greece last ($rows)"
fi
"${wrapper[@]}" "$program" --version 2>/dev/null | tr -d '\r' | grep -qx 'kalto-convert [0-9.]*' &&
  passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: --version"; }

# The system's separator on Linux: the C library's for LC_ALL.
if ((${#wrapper[@]} == 0)); then
  said=$(LC_ALL=fr_FR.UTF-8 "$program" FRF EUR 838,47 2>&1)
  [[ $said == "127,82 Euros" ]] && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAILED: the comma of fr_FR.UTF-8 ($said)"; }
fi

echo "$passed passed, $failed failed"
((failed == 0))
