#!/usr/bin/env bash
# usage: iconv_fails.sh BINARY NO_ICONV_LIBRARY CASE_DIR PRINTING_ANSWER_FILE
# A system where the C library cannot convert between UTF-8 and CP932 (every iconv_open fails):
# the console's conversion is the program's own table, so a UTF-8 terminal still runs the
# dialogue of CASE_DIR byte for byte, and a report printed as a PDF (set in UTF-8) from a
# Shift-JIS terminal still has its text.
set -uo pipefail
binary=$(realpath "$1"); library=$(realpath "$2"); case_dir=$(realpath "$3")
printing=$(realpath "$4")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
# A sanitizer runtime would insist on being loaded first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
fail=0

LC_ALL=C.UTF-8 LD_PRELOAD="$library" timeout 10 "$binary" < "$case_dir/input" > "$work/out" \
  2> "$work/err"
status=$?
if [ $status != "$(cat "$case_dir/status")" ] || [ -s "$work/err" ] ||
   ! cmp -s "$work/out" "$case_dir/stdout"; then
  echo "UTF-8 terminal: status $status, the screen differs from $case_dir/stdout"
  head -c 300 "$work/err"; fail=1
fi

localedef -c -i ja_JP -f SHIFT_JIS "$work/ja_JP.SJIS" 2>/dev/null || true
if [ -n "$(fc-list IPAGothic 2>/dev/null)" ] && command -v pdftotext > /dev/null; then
  for preload in "" "$library"; do
    LOCPATH="$work" LC_ALL=ja_JP.SJIS LD_PRELOAD="$preload" ORIFICE_PRINT_FILE="$work/report.pdf" \
      timeout 10 "$binary" < "$printing" > /dev/null 2> "$work/err"
    status=$?
    if [ $status != 0 ] || [ -s "$work/err" ]; then
      echo "Shift-JIS terminal printing a PDF (LD_PRELOAD=$preload): status $status"
      head -c 300 "$work/err"; fail=1
    fi
    pdftotext "$work/report.pdf" "$work/text${preload:+-preloaded}" || fail=1
    rm -f "$work/report.pdf"
  done
  cmp -s "$work/text" "$work/text-preloaded" || { echo "the PDF's text differs"; fail=1; }
fi
exit $fail
