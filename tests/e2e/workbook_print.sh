#!/usr/bin/env bash
# usage: workbook_print.sh BINARY INDEX
# The workbook of INDEX printed as a person prints it: LibreOffice Calc converts it to a PDF
# headless (one conversion: its start-up is most of the time), and the pages are read back
# (pdfinfo, pdftotext). The results come on a few landscape A4 pages (at most one for every 8
# columns of the output, which a page holds at least of at its print scale; without a page
# setup INDEX's rows once printed on 17 portrait pages), each with the `tag` column and every
# TAG of INDEX, the two header rows and a footer with the sheet's name and its page number; the
# texts of the first page are whole ("vena-contracta", "BOILER FEED WATER"), as the columns are
# as wide as their cells. Skipped without soffice (Debian libreoffice-calc-nogui), but not
# under CI=true.
set -uo pipefail
binary=$(realpath "$1"); index=$(realpath "$2")
if ! command -v soffice > /dev/null; then
  [ "${CI:-}" = true ] && { echo "soffice is missing, and CI must run this"; exit 1; }
  echo "skipped: soffice (libreoffice-calc-nogui) is not installed"
  exit 77
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
no() { echo "$1"; fail=1; }
LC_ALL=C.UTF-8 "$binary" batch "$index" --format xlsx -o index.xlsx || { echo "no workbook"; exit 1; }
# A profile of its own, so that the conversion neither reads nor leaves a user's settings.
HOME=$work timeout 120 soffice --headless "-env:UserInstallation=file://$work/profile" \
  --convert-to pdf --outdir "$work" index.xlsx > soffice.log 2>&1 ||
  { echo "soffice failed:"; cat soffice.log; exit 1; }
[ -s index.pdf ] || { echo "soffice made no PDF:"; cat soffice.log; exit 1; }

pages=$(pdfinfo index.pdf | awk '/^Pages:/ { print $2 }')
pdfinfo index.pdf | grep -q '^Page size: *841.89 x 595.3' || no "the pages are not A4 landscape"
tags=$(tail -n +2 "$index" | cut -d, -f1)
results=0
for page in $(seq 1 "$pages"); do
  pdftotext -f "$page" -l "$page" -layout index.pdf page.txt
  # The footer's last line: the sheet's name on the left, "page N of M" on the right.
  footer=$(grep -v '^[[:space:]]*$' page.txt | tail -1)
  case "$footer" in
    results*"page $page of $pages") results=$((results + 1)) ;;
    columns*"page $page of $pages") continue ;;
    *) no "page $page: footer \"$footer\""; continue ;;
  esac
  head -1 page.txt | grep -q '^tag ' || no "page $page: the header row does not begin with tag"
  for tag in $tags; do
    # The TAG alone on its line where the row's cells on the page are empty.
    grep -qE "^$tag( |\$)" page.txt || no "page $page: TAG $tag is not on it"
  done
  if [ "$page" = 1 ]; then
    for text in vena-contracta "BOILER FEED WATER" "see flow_unit"; do
      grep -qF "$text" page.txt || no "page 1: \"$text\" is cut"
    done
  fi
done
columns=$(LC_ALL=C.UTF-8 "$binary" batch "$index" | head -1 | tr ',' '\n' | wc -l)
most=$(( (columns + 7) / 8 ))
[ "$results" -ge 1 ] && [ "$results" -le "$most" ] ||
  no "the results print on $results pages of $pages (at most $most for $columns columns)"
exit $fail
