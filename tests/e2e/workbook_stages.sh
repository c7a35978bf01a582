#!/usr/bin/env bash
# usage: workbook_stages.sh BINARY WRITE_WORKBOOK INDEX CHECK_STAGES [--calc]
# The `stages` sheet of the workbook of INDEX (restriction orifice rows), held to the CSV of the
# same index by CHECK_STAGES (check_stages.py, with openpyxl): every stage a row of numbers; the
# stage rows going on in stages-2, ... (WRITE_WORKBOOK, with sheets of 12 rows); a row whose
# report cannot be written, which fails after its cells were made, keeps its stage rows, with one
# job and with four (each row a part of its own). With --calc: the workbook as LibreOffice Calc
# reads it (converted headless to CSV, the sheet `stages` alone), its figures those of the CSV,
# and as it prints it (every page of `stages` with all its columns under the names); skipped
# without soffice (Debian libreoffice-calc-nogui), but not under CI=true.
set -uo pipefail
binary=$(realpath "$1"); write_workbook=$(realpath "$2"); index=$(realpath "$3"); check=$(realpath "$4")
calc=${5:-}
if [ -n "$calc" ] && ! command -v soffice > /dev/null; then
  [ "${CI:-}" = true ] && { echo "soffice is missing, and CI must run this"; exit 1; }
  echo "skipped: soffice (libreoffice-calc-nogui) is not installed"
  exit 77
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
"$binary" batch "$index" > index.csv 2> /dev/null
"$binary" batch "$index" --format xlsx -o index.xlsx 2> /dev/null
if [ -n "$calc" ]; then
  # A profile of its own, so that the conversion neither reads nor leaves a user's settings; the
  # sheet's values as they are, not as shown (sheet 2: stages).
  HOME=$work timeout 120 soffice --headless "-env:UserInstallation=file://$work/profile" \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2' \
    --outdir "$work/calc" index.xlsx > soffice.log 2>&1 ||
    { echo "soffice failed:"; cat soffice.log; exit 1; }
  [ -s calc/index-stages.csv ] || { echo "soffice wrote no sheet stages:"; cat soffice.log; exit 1; }
  /usr/bin/python3 "$check" index.csv index.xlsx --calc calc/index-stages.csv || fail=1
  # Printed: each page of `stages` holds all its columns, under its header rows.
  HOME=$work timeout 120 soffice --headless "-env:UserInstallation=file://$work/profile" \
    --convert-to pdf --outdir "$work" index.xlsx > soffice.log 2>&1 ||
    { echo "soffice failed:"; cat soffice.log; exit 1; }
  pages=$(pdfinfo index.pdf | awk '/^Pages:/ { print $2 }')
  printed=0
  for page in $(seq 1 "$pages"); do
    pdftotext -f "$page" -l "$page" -layout index.pdf page.txt
    case "$(grep -v '^[[:space:]]*$' page.txt | tail -1)" in
      stages*"page $page of $pages") printed=$((printed + 1)) ;;
      *) continue ;;
    esac
    head -1 page.txt | grep -qE '^tag +row +stage +bore +bore_unit +upstream_pressure +downstream_pressure +pressure_unit$' ||
      { echo "page $page of stages: $(head -1 page.txt)"; fail=1; }
  done
  [ "$printed" -ge 1 ] || { echo "no page of stages is printed"; fail=1; }
  exit $fail
fi
"$write_workbook" "$index" split.xlsx 12 2> /dev/null
/usr/bin/python3 "$check" index.csv index.xlsx split.xlsx 12 || fail=1

tag=$(sed -n 2p index.csv | cut -d, -f1)
mkdir -p "reports/000001-$tag.pdf"
"$binary" batch "$index" --report reports > held.csv 2> /dev/null
grep -q "^$tag,.*,error,.*report 000001-$tag.pdf not written: " held.csv ||
  { echo "the held report's row is not an error row"; fail=1; }
for jobs in 1 4; do
  ORIFICE_BATCH_CHUNK_BYTES=1 "$binary" batch --jobs "$jobs" "$index" --report reports \
    --format xlsx -o "held-$jobs.xlsx" 2> /dev/null
  /usr/bin/python3 "$check" held.csv "held-$jobs.xlsx" ||
    { echo "(the workbook of a held report, $jobs jobs)"; fail=1; }
done
exit $fail
