#!/usr/bin/env bash
# kalto-convert's own table: the names, the options, the directions and
# the legal method, tables of fields, the errors, the exit status, the
# alignment of the output with the input, and failures to read or write.
#   convert_test.sh KALTO_CONVERT [WRAPPER...]   (WRAPPER: wine, for kalto-convert.exe)
set -uo pipefail
program=$1
shift
wrapper=("$@")
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

exec 3>&1  # the log, from inside $(...) too

# kalto INPUT ARGUMENTS...: the program on INPUT, its outputs on this
# function's. The program says why whenever it fails, in lines that begin
# "kalto-convert:"; a failure under wine with no output and no such line is
# wine failing to run it (seen on a busy machine: nothing at all, or "wine
# client error: ... Connection reset by peer" as its server was ending), so
# that run is made once more, and the log says so.
kalto() {
  local input=$1 status attempt
  shift
  for attempt in 1 2; do
    printf '%s' "$input" | "${wrapper[@]}" "$program" "$@" >"$scratch/run.out" 2>"$scratch/run.err"
    status=$?
    if ((status == 0 || ${#wrapper[@]} == 0 || attempt == 2)) || [[ -s $scratch/run.out ]] ||
      grep -q '^kalto-convert' "$scratch/run.err"; then
      break
    fi
    echo "note: ${wrapper[*]} ended with status $status before kalto-convert $* said anything" \
      "($(head -c 200 "$scratch/run.err")); running it again" >&3
  done
  cat "$scratch/run.out"
  cat "$scratch/run.err" >&2
  return "$status"
}

# expect DESCRIPTION STATUS STDOUT STDERR INPUT ARGUMENTS...: runs the
# program on INPUT with the arguments, with the point as separator unless
# they set one later (the system's would be the C locale's on Linux and the
# regional settings' on Windows); the outputs are compared whole (Windows'
# line ends taken as Linux's).
expect() {
  local description=$1 status=$2 out=$3 err=$4 input=$5
  shift 5
  set -- --decimal-separator=. "$@"
  LC_ALL=C.UTF-8 kalto "$input" "$@" >"$scratch/out" 2>"$scratch/err"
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
usage="Try 'kalto-convert --help'."
drachma="kalto-convert: note: the window converts GRD at 333.37, the law at 340.750; --legal gives the law's results"
# The names, in both directions.
expect "ISO code to the euro" 0 "152.45 Euros" "" "" FRF EUR 1000
expect "the euro to an ISO code" 0 "655.96 Francs" "" "" EUR FRF 100
expect "a country, any case" 0 "6.01 Euros" "" "" espagne eur 1000
expect "a currency name" 0 "1936.27 Lire Italienne" "" "" Euros "Lire Italienne" 1
expect "a country without its accent" 0 "333.37 Drachme" "$drachma" "" EUR Grece 1
expect "Euro and Euros" 0 "40.34 Francs Luxembourg" "" "" euro LUF 1
expect "--number: the amount alone" 0 "126.97" "" "" --number IEP EUR 100
expect "a comma when asked" 0 "2,93 Deutshe Mark" "" "" --decimal-separator=, EUR DEM 1,5
expect "the exponent form" 0 "6.55957E18 Francs" "" "" EUR FRF 1E18
expect "an amount with a sign, after --" 0 "-10399.13 Pesetas" "" "" EUR ESP -- -62.5
expect "an amount with a sign, as seq reads it" 0 "-10399.13 Pesetas${nl}-0.17 Pesetas" "" "" EUR ESP -62.5 -.001

# Other names: English, common spellings, the country's own; the results
# keep the window's texts.
for pair in "Deutsche Mark:Deutshe Mark" "Germany:Deutshe Mark" "Deutschland:Deutshe Mark" "drachma:Drachme" \
  "Ελλάδα:Drachme" "ΕΛΛΆΔΑ:Drachme" "peseta:Pesetas" "lira:Lire Italienne" "guilder:Florin Néerlandais" \
  "schilling:Shilling" "markka:Mark Finlandais" "Irish pound:Livre Irlandaise" "escudo:Escudo" "Österreich:Shilling" \
  "SIT:Tolar Slovène" "Cyprus:Livre Chypriote" "Maltese lira:Lire Maltaise" "Slovensko:Couronne Slovaque" \
  "Eesti:Couronne Estonienne" "Latvija:Lats Letton" "Lietuva:Litas Lituanien" "Hrvatska:Kuna Croate" \
  "България:Lev Bulgare" "lev:Lev Bulgare"; do
  name=${pair%%:*} unit=${pair#*:}
  kalto "" -d . EUR "$name" 0 2>&1 | tr -d '\r' | grep -qx "0.00 $unit" &&
    passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: the name '$name'"; }
done
expect "a name three currencies share" 2 "" \
  "kalto-convert: 'franc' may be FRF (France), BEF (Belgique) or LUF (Luxembourg): name one of them$nl$usage" "" \
  franc EUR 1

# Options anywhere, abbreviated, short, bundled, their values attached or not.
for arguments in "-n FRF EUR 1000" "FRF -n EUR 1000" "FRF EUR 1000 -n" "--num FRF EUR 1000" "FRF EUR --number 1000" \
  "-nd , FRF EUR 1000" "-d, -n FRF EUR 1000" "--decimal-separator , -n FRF EUR 1000" "--decimal-=. -n FRF EUR 1000"; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  said=$(kalto "" -d . $arguments 2>&1 | tr -d '\r')
  [[ $said == 152[.,]45 ]] && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: $arguments ($said)"; }
done
expect "an ambiguous abbreviation" 2 "" \
  "kalto-convert: option '--de' is ambiguous: --decimal-separator --decimals --delimiter$nl$usage" "" --de=, FRF EUR 1
expect "a dash that is no amount" 2 "" "kalto-convert: '-1x' is neither an option nor an amount$nl$usage" "" \
  FRF EUR -1x
expect "an option's missing value" 2 "" "kalto-convert: option '--field' needs a value$nl$usage" "" FRF EUR --field

# Between two national currencies: to euros rounded to three decimals
# (or more), then to the cent.
expect "marks to francs, through 51.129 euros" 0 "335.38 Francs" "" "" DEM FRF 100
expect "four decimals for the euros" 0 "335.39 Francs" "" "" --euro-decimals=4 DEM FRF 100
expect "too few euro decimals" 2 "" \
  "kalto-convert: --euro-decimals takes a whole number from 3 to 64, not '2'$nl$usage" "" --euro-decimals=2 DEM FRF 1
expect "euro decimals with the euro" 2 "" \
  "kalto-convert: --euro-decimals sets the euro step between two national currencies$nl$usage" "" \
  --euro-decimals=4 EUR FRF 1

# An exponent without digits, which the window reads as none, is refused.
expect "an exponent's E alone" 1 "" "kalto-convert: argument 1: '12E' is not a valid floating point value." "" EUR DEM 12E
expect "an exponent's sign alone" 1 "" "kalto-convert: line 1: '1.5e+' is not a valid floating point value." \
  "1.5e+" EUR DEM
expect "an exponent with its digits" 0 "195.58 Deutshe Mark" "" "" EUR DEM 1E2

# The currencies replaced after the window's twelve, at their legal
# rates; the ECU is the euro.
expect "the lev, replaced in 2026" 0 "977.92 Lev Bulgare" "" "" --legal EUR BGN 500
expect "the kuna to euros" 0 "1.00 Euros" "" "" --legal HRK EUR 7.5345
expect "from the mark to the lev, through the euro" 0 "100.00 Lev Bulgare" "" "" DEM BGN 100
expect "the ECU" 0 "6.56 Francs" "" "" XEU FRF 1

# The window's rounding and the legal one: 500 x 1.95583 = 977.915 exactly.
expect "the window's digits, a cent less, said once" 0 "1.96 Deutshe Mark${nl}977.91 Deutshe Mark${nl}977.91 Deutshe Mark" \
  "kalto-convert: note: '500' is 977.915 Deutshe Mark, which the window's binary arithmetic shows as 977.91 Deutshe Mark and the law rounds to 977.92 Deutshe Mark; --legal gives the law's results" \
  "" EUR DEM 1 500 500
expect "a cent more near a half, the exact value cut, not rounded" 0 "113567140.47 Euros" \
  "kalto-convert: note: '744951607.58' is 113567140.464999992377… Euros, which the window's binary arithmetic shows as 113567140.47 Euros and the law rounds to 113567140.46 Euros; --legal gives the law's results" \
  "" FRF EUR 744951607.58
expect "--legal: the exact half cent, away from zero" 0 "977.92 Deutshe Mark" "" "" --legal EUR DEM 500
expect "--legal: the drachma at 340.750, to the whole drachma" 0 "341 Drachme" "" "" --legal EUR GRD 1
expect "--legal: whole lire" 0 "96814 Lire Italienne${nl}1936 Lire Italienne${nl}98750 Lire Italienne" "" "" \
  --legal --total EUR ITL 50 1
# The spreadsheets' EUROCONVERT, exactly: their table's decimals, the euros
# between two currencies kept exact unless rounded as told.
expect "--euroconvert: the escudo to the cent, the lira whole" 0 "200.48 Escudo" "" "" --euroconvert EUR PTE 1
expect "--euroconvert: one rounding between two currencies, where the law's method gives 32.19" 0 "32.20 Francs" "" "" \
  --euroconvert DEM FRF 9.60
expect "--euroconvert --euro-decimals: the law's euros again" 0 "32.19 Francs" "" "" --euroconvert --euro-decimals=3 DEM FRF 9.60
for bad in "--legal|--euroconvert and --legal are two methods: choose one" \
  "--decimals=2|--euroconvert rounds as the spreadsheets do, or not (--full-precision)" \
  "--euro-decimals=3|--euro-decimals rounds the euros of a national amount"; do
  expect "usage: --euroconvert ${bad%%|*}" 2 "" "kalto-convert: ${bad#*|}$nl$usage" "" --euroconvert "${bad%%|*}" EUR FRF
done
expect "--decimals: the law's result to the hundredth lira" 0 "96813.50 Lire Italienne" "" "" --legal --decimals=2 EUR ITL 50
expect "--decimals: and its total" 0 "0.1524 Euros${nl}0.1524 Euros${nl}0.3048 Euros" "" "" \
  --legal --decimals=4 --total FRF EUR 1 1
expect "--decimals between two currencies" 0 "335 Francs" "" "" --decimals=0 DEM FRF 100
expect "--full-precision: the exact product" 0 "96813.5 Lire Italienne" "" "" --legal --full-precision EUR ITL 50
expect "--full-precision: a quotient to its 64th decimal" 0 \
  "15.244901723741037903399155737342539221320909754755265970177923248 Euros" "" "" --legal --full-precision FRF EUR 100
expect "--full-precision between two currencies, and its total" 0 \
  "335.38425453 Francs${nl}3.35194027 Francs${nl}338.7361948 Francs" "" "" --full-precision --total DEM FRF 100 1
expect "--decimals or --full-precision" 2 "" \
  "kalto-convert: --decimals rounds what --full-precision leaves unrounded: choose one$nl$usage" "" \
  --legal --decimals=2 --full-precision EUR ITL 1
expect "--decimals without the law's method" 2 "" \
  "kalto-convert: --decimals rounds the law's results: add --legal, or convert between two national currencies$nl$usage" \
  "" --decimals=1 EUR FRF 1
expect "--legal: to euros" 0 "2.93 Euros" "" "" --legal GRD EUR 1000
expect "the window's drachma, said once" 0 "333.37 Drachme${nl}666.74 Drachme" "$drachma" "" EUR GRD 1 2
expect "said where it changes a result" 0 "0.00 Drachme" "" "" EUR GRD 0

# --total: the exact sum of the results as shown.
expect "a total of the arguments" 0 "152.45 Euros${nl}1.52 Euros${nl}153.97 Euros" "" "" --total FRF EUR 1000 10
expect "a total past what doubles hold" 0 "6.55957E18 Francs${nl}6.56 Francs${nl}6559570000000000006.56 Francs" "" \
  "" --total EUR FRF 1E18 1
expect "a total below zero" 0 "-1955.83 Deutshe Mark${nl}1.96 Deutshe Mark${nl}-1953.87 Deutshe Mark" "" "" \
  --total EUR DEM -1000 1
expect "a total of the lines, a failed one left out" 1 "1955.83${nl}${nl}-1.96${nl}1953.87" \
  "kalto-convert: line 2: 'x' is not a valid floating point value." "1000${nl}x${nl}-1${nl}" --total -n EUR DEM

# Tables: the Nth field converted, the row written back around it.
tab=$'\t'
expect "a tab-separated row gains a last field; an empty field is no amount" 1 \
  "a${tab}1000${tab}z${tab}152.45 Euros${nl}b${tab}${tab}y${tab}${nl}c${tab}q${tab}${tab}" \
  "kalto-convert: row 2: no amount in field 2${nl}kalto-convert: row 3: 'q' is not a valid floating point value." \
  "a${tab}1000${tab}z${nl}b${tab}${tab}y${nl}c${tab}q${tab}" --field=2 FRF EUR
csv=$'\xef\xbb\xbfdate;"label; with ""quotes""";amount\r\n2001-01-02;"rent\nJanuary";"1000,50"\r\n2001-02-03;fee;12\r\n'
expect "a CSV ledger: header, quoted fields, the comma mark, a total" 0 \
  $'\xef\xbb\xbfdate;"label; with ""quotes""";amount;Euros\n2001-01-02;"rent\nJanuary";"1000,50";152,53 Euros\n2001-02-03;fee;12;1,83 Euros\nSum of the results;;;154,36 Euros' \
  "" "$csv" --field=3 --csv --delim=';' --header --total -d , FRF EUR
expect "--replace, results quoted where they hold the delimiter" 0 \
  $'\xef\xbb\xbfdate,"label, with ""quotes""",Euros\n2001-01-02,"rent\nJanuary","152,53"\n2001-02-03,fee,"1,83"' \
  "" "${csv//;/,}" --field=3 --csv --replace --header -n -d , FRF EUR
# Ledgers that group thousands: an Italian price list, a German book, a
# French statement with no-break spaces; a misplaced mark fails loudly;
# without --thousands, an amount that looks grouped is said once a file.
expect "--thousands=.: an Italian list's lire" 0 "prezzo${tab}4.500${tab}2,32 Euros${nl}caffè${tab}1.200${tab}0,62 Euros" "" \
  "prezzo${tab}4.500${nl}caffè${tab}1.200${nl}" --field=2 --thousands=. -d , ITL EUR
expect "a German book's '1.234,56'" 0 $'Datum;"Text; mit ""Zitat""";Betrag;Euros\n2001-03-01;Miete;"1.234,56";631,22\n2001-03-02;Porto;-0,56;-0,29' "" \
  $'Datum;"Text; mit ""Zitat""";Betrag\n2001-03-01;Miete;"1.234,56"\n2001-03-02;Porto;-0,56\n' \
  --field=3 --csv --delimiter=';' --header --thousands=. -n -d , DEM EUR
expect "a French statement's no-break spaces" 0 $'\xef\xbb\xbfsolde;Euros\n9\u00a0818,12;1496,76\n-12,50;-1,91\n1\u202f000\u00a0000,00;152449,02' "" \
  $'\xef\xbb\xbfsolde\r\n9\u00a0818,12\r\n-12,50\r\n1\u202f000\u00a0000,00\r\n' \
  --field=1 --csv --delimiter=';' --header --thousands=' ' -n -d , FRF EUR
expect "--accounting: negatives in parentheses and with a trailing minus" 0 \
  "-188.21 Euros${nl}-1.91 Euros${nl}0.76 Euros" "" "" --accounting --thousands=, FRF EUR "(1,234.56)" 12.50- 5
expect "without it, a parenthesis is no number" 1 "" \
  "kalto-convert: argument 1: '(12.50)' is not a valid floating point value." "" FRF EUR "(12.50)"
expect "a mark out of place" 1 "1.23.456${tab}" \
  "kalto-convert: row 1: '1.23.456' has a thousands mark out of place (--thousands='.': groups of three digits)" \
  "1.23.456${nl}" --field=1 --thousands=. -d , ITL EUR
expect "an amount that looks grouped, said once" 0 "0.00 Euros${nl}0.01 Euros" \
  "kalto-convert: line 1: '4.500' is read with '.' as the decimal separator; if it groups thousands there, --thousands=. reads it so (said once a file)" \
  "4.500${nl}12.000${nl}" ITL EUR

# Every other byte as it was: each row's own line end, a last row without one.
kalto $'a\t1\r\nb\t2\nc\t3' -d . -n --field=2 EUR DEM >"$scratch/out" 2>&1
printf 'a\t1\t1.96\r\nb\t2\t3.91\nc\t3\t5.87\n' | cmp -s - "$scratch/out" && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: rows keep their line ends: $(od -c "$scratch/out")"; }
expect "a row without the field" 1 "a${tab}b${tab}" "kalto-convert: row 1: the row has no field 3" "a${tab}b" --field=3 EUR DEM
expect "a plain delimiter that results would hold" 2 "" \
  "kalto-convert: results would hold the delimiter ',': add --csv to quote them$nl$usage" "" \
  --field=1 --delimiter=, -d , EUR DEM
expect "a table's options without --field" 2 "" \
  "kalto-convert: --csv, --delimiter, --header, --replace and --show-euros go with --field$nl$usage" "" --csv EUR DEM
# Several fields in one pass, named; the euros of a cross conversion shown;
# the sum of the amounts converted, which may differ from the results' sum.
expect "two fields, named, each with its total" 0 \
  "item${tab}net${tab}gross${tab}Net${tab}Gross${nl}A${tab}100${tab}119${tab}15.24${tab}18.14${nl}B${tab}1${tab}1${tab}0.15${tab}0.15${nl}Sum of the results${tab}${tab}${tab}15.39${tab}18.29" \
  "" "item${tab}net${tab}gross${nl}A${tab}100${tab}119${nl}B${tab}1${tab}1${nl}" --field=2-3 --header=Net,Gross --total -n FRF EUR
expect "a failure names its field" 1 "1${tab}x${tab}0.15${tab}" \
  "kalto-convert: row 1: field 2: 'x' is not a valid floating point value." "1${tab}x${nl}" --field=1,2 -n FRF EUR
expect "--show-euros and --total=source, labelled in the amounts' field" 0 \
  "n${tab}Euros${tab}Francs${nl}100${tab}51.129${tab}335.38${nl}1${tab}0.511${tab}3.35${nl}Sum of the amounts, converted${tab}51.640${tab}338.74" \
  "" "n${nl}100${nl}1${nl}" --field=1 --header --show-euros --total=source -n DEM FRF
expect "--total=source: three francs converted once" 0 "0.15 Euros${nl}0.15 Euros${nl}0.15 Euros${nl}0.46 Euros" "" "" \
  --total=source FRF EUR 1 1 1
expect "--total=source: the francs summed to their last decimal" 0 "0.15${nl}0.15${nl}0.15${nl}0.45" "" "" \
  --total=source -n FRF EUR 1 1 0.9846
expect "--total=source: a sum past what the window reads fails, the rows stay" 1 "1.5244901723741E307${nl}1.5244901723741E307" \
  "kalto-convert: total: the sum of the amounts: Floating point overflow." "1E308${nl}1E308${nl}" --total=source -n FRF EUR
for bad in "--field=2-1|--field takes field numbers from 1, as 3 or 3,5 or 2-4, not '2-1'" \
  "--field=1,1|--field names field 1 twice" "--field=2 --header=a,b|--header names 2 fields; the table gains 1" \
  "--field=1 --show-euros --header=a|--header names 1 fields; the table gains 2 (the euros, then the result, for each field)" \
  "--total=all|--total sums the 'results' or the 'source' amounts, not 'all'"; do
  read -ra arguments <<<"${bad%%|*}"
  expect "usage: ${bad%%|*}" 2 "" "kalto-convert: ${bad#*|}$nl$usage" "" "${arguments[@]}" DEM FRF
done
expect "--show-euros: not from the euro" 2 "" \
  "kalto-convert: --show-euros shows the euros between two national currencies$nl$usage" "" --field=1 --show-euros EUR FRF
expect "a byte-order mark before a plain list" 0 "1.96 Deutshe Mark" "" $'\xef\xbb\xbf''1' EUR DEM

# Files.
printf '1\n2\n' >"$scratch/a" && printf '3\n' >"$scratch/b"
expect "two files and the input" 0 "1.96 Deutshe Mark${nl}3.91 Deutshe Mark${nl}5.87 Deutshe Mark${nl}7.82 Deutshe Mark" \
  "" "4" -f "$scratch/a" --file "$scratch/b" -f - EUR DEM
expect "a file that cannot be read" 3 "1.96 Deutshe Mark${nl}3.91 Deutshe Mark" \
  "kalto-convert: $scratch/missing: No such file or directory" "" --file="$scratch/missing" -f "$scratch/a" EUR DEM
# A folder fails as it is read on Linux, as it is opened on Windows.
mkdir -p "$scratch/folder"
refused=$( ((${#wrapper[@]})) && echo "Permission denied" || echo "Is a directory")
expect "a read error is the file's own" 3 "1.96 Deutshe Mark${nl}3.91 Deutshe Mark${nl}5.87 Deutshe Mark" \
  "kalto-convert: $scratch/folder: $refused" "" -f "$scratch/folder" -f "$scratch/a" -f "$scratch/b" EUR DEM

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
expect "the euro twice" 2 "" "kalto-convert: one of FROM and TO is a national currency$nl$usage" "" EUR EUR 1
expect "an unknown currency" 2 "" "kalto-convert: unknown currency 'XYZ' (kalto-convert --list)$nl$usage" "" XYZ EUR 1
expect "no currencies" 2 "" "kalto-convert: name the currency to convert FROM and the one TO$nl$usage" ""
expect "an unknown option" 2 "" "kalto-convert: unknown option '--fast'$nl$usage" "" --fast FRF EUR 1
expect "a separator that is no mark" 2 "" \
  "kalto-convert: the decimal separator is ',' or '.', not ';'$nl$usage" "" --decimal-separator=';' FRF EUR 1

# A line far longer than any amount: refused by its start and length, and
# the next line still read.
long=$(printf '%0100000d' 0)
expect "a line of 100,000 characters" 1 "${nl}1.96 Deutshe Mark" \
  "kalto-convert: line 1: The text is too long for an amount: 100000 characters, at most 32767, starting '$(printf '%040d' 0)…'" \
  "$long${nl}1" EUR DEM

# The list, and the version.
kalto "" --decimal-separator=. --list 2>/dev/null | tr -d '\r' >"$scratch/list"
rows=$(wc -l <"$scratch/list")
if [[ $rows == 21 && $(sed -n 12p "$scratch/list") == "$(printf 'GRD\tGr\xc3\xa8ce\tDrachme\t333.37\t2000-06-19\t2001-01-01')" &&
      $(sed -n 21p "$scratch/list") == "$(printf 'BGN\tBulgarie\tLev Bulgare\t1.95583\t2025-07-08\t2026-01-01')" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1)) && echo "FAILED: --list has 21 rows, the window's twelve first ($rows)"
fi
kalto "" --legal -d , --list 2>/dev/null | tr -d '\r' | sed -n 12p |
  grep -qx "$(printf 'GRD\tGr\xc3\xa8ce\tDrachme\t340,750\t2000-06-19\t2001-01-01')" &&
  passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: --list honours --legal and -d given before it"; }
kalto "" --version 2>/dev/null | tr -d '\r' | grep -qx 'kalto-convert [0-9.]*' &&
  passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: --version"; }

# Windows reads bytes as Linux does: a Ctrl-Z ends nothing.
expect "a Ctrl-Z byte is no end of the input" 1 "${nl}1.96 Deutshe Mark" \
  "kalto-convert: line 1: '2<U+001A>3' is not a valid floating point value." "2"$'\x1a'"3${nl}1" EUR DEM

# Nothing lost without a word: a full disk, a closed output, an input that
# cannot be read (Linux's devices).
if ((${#wrapper[@]} == 0)); then
  check() { # DESCRIPTION STATUS ERR COMMAND...
    local description=$1 status=$2 err=$3
    shift 3
    LC_ALL=C.UTF-8 "$@" 2>"$scratch/err"
    local got=$?
    if [[ $got == "$status" && $(<"$scratch/err") == "$err" ]]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1)) && echo >&2 "FAILED: $description: status $got, err $(<"$scratch/err")"
    fi
  }
  check "a full disk" 4 "kalto-convert: standard output: No space left on device" \
    "$program" EUR DEM 1 >/dev/full
  check "--help to a full disk" 4 "kalto-convert: standard output: No space left on device" "$program" --help >/dev/full
  check "a closed output" 4 "kalto-convert: standard output: Bad file descriptor" "$program" EUR DEM 1 >&-
  check "a directory as the input" 3 "kalto-convert: standard input: Is a directory" "$program" EUR DEM </
  check "a closed input" 3 "kalto-convert: standard input: Bad file descriptor" "$program" EUR DEM <&-

  # On a terminal each result shows as soon as its line is typed (where
  # there are terminals: a bare root has no /dev/pts).
  if ! python3 -c 'import os, pty; os.close(pty.openpty()[0])' 2>/dev/null; then
    echo "skipped: results at once on a terminal (no python3 or no terminal here)"
  else
  python3 - "$program" <<'PY' && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: results at once on a terminal"; }
import os, pty, select, subprocess, sys, time
main, side = pty.openpty()
typing, typed = os.pipe()
child = subprocess.Popen([sys.argv[1], "-d", ".", "EUR", "DEM"], stdin=typing, stdout=side, stderr=side)
os.close(side)
os.close(typing)
for amount, result in ((b"1\n", b"1.96 Deutshe Mark"), (b"x\n", b"not a valid"), (b"2\n", b"3.91 Deutshe Mark")):
    os.write(typed, amount)
    said, deadline = b"", time.monotonic() + 20
    while result not in said and time.monotonic() < deadline:
        if select.select([main], [], [], 0.5)[0]:
            said += os.read(main, 4096)
    if result not in said:
        sys.exit("no %r on the terminal after %r: %r" % (result, amount, said))
os.close(typed)
sys.exit(child.wait(20) != 1)
PY
  fi
fi

# Windows: a console (wine's, on a terminal) shows the names' accents.
if ((${#wrapper[@]} > 0)) && python3 -c 'import os, pty; os.close(pty.openpty()[0])' 2>/dev/null; then
  python3 - "${wrapper[@]}" "$program" <<'PY' && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAILED: accents on a console"; }
import os, pty, select, subprocess, sys, time
main, side = pty.openpty()
child = subprocess.Popen(sys.argv[1:] + ["-d", ",", "EUR", "NLG", "1"], stdin=side, stdout=side,
                         stderr=subprocess.DEVNULL)
os.close(side)
wanted, said, deadline = "2,20 Florin Néerlandais".encode(), b"", time.monotonic() + 60
while wanted not in said and time.monotonic() < deadline:
    if select.select([main], [], [], 0.5)[0]:
        try:
            said += os.read(main, 4096)
        except OSError:
            break
child.wait(60)
sys.exit(0 if wanted in said else "not on the console: %r" % said)
PY
fi

# The system's separator on Linux: the C library's for LC_ALL.
if ((${#wrapper[@]} == 0)); then
  said=$(LC_ALL=fr_FR.UTF-8 "$program" FRF EUR 838,47 2>&1)
  [[ $said == "127,82 Euros" ]] && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAILED: the comma of fr_FR.UTF-8 ($said)"; }
fi

echo "$passed passed, $failed failed"
((failed == 0))
