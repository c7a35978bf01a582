#!/usr/bin/env bash
# usage: iconv_fails.sh BINARY NO_ICONV_LIBRARY ANSWER_FILE PRINTING_ANSWER_FILE
# A UTF-8 terminal on a system where the C library cannot convert between UTF-8 and CP932: the
# program must say so on standard error and end with exit status 1 before writing anything,
# instead of passing UTF-8 bytes into the CP932 field readers. A Shift-JIS terminal needs no
# conversion and still runs the whole dialogue, but a report it prints as a PDF (set in UTF-8)
# is the WRITE(PRN) report that names the conversion, never a PDF without its text.
set -uo pipefail
binary=$(realpath "$1"); library=$(realpath "$2"); answers=$(realpath "$3"); printing=$(realpath "$4")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
# A sanitizer runtime would insist on being loaded first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
printf 'orifice: cannot convert between UTF-8 and CP932: Invalid argument\n' > "$work/expected"
fail=0

LC_ALL=C.UTF-8 LD_PRELOAD="$library" timeout 10 "$binary" < "$answers" > "$work/out" 2> "$work/err"
status=$?
if [ $status != 1 ] || [ -s "$work/out" ] || ! cmp -s "$work/err" "$work/expected"; then
  echo "UTF-8 terminal: status $status, $(wc -c < "$work/out") bytes on standard output"
  od -c "$work/err" | head; fail=1
fi

localedef -c -i ja_JP -f SHIFT_JIS "$work/ja_JP.SJIS" 2>/dev/null || true
LOCPATH="$work" LC_ALL=ja_JP.SJIS LD_PRELOAD="$library" timeout 10 "$binary" < "$answers" \
  > "$work/out" 2> "$work/err"
status=$?
if [ $status != 0 ] || [ -s "$work/err" ] || [ ! -s "$work/out" ]; then
  echo "Shift-JIS terminal: status $status"; head -c 300 "$work/err"; fail=1
fi

if [ -n "$(fc-list IPAGothic 2>/dev/null)" ]; then
  LOCPATH="$work" LC_ALL=ja_JP.SJIS LD_PRELOAD="$library" ORIFICE_PRINT_FILE="$work/report.pdf" \
    timeout 10 "$binary" < "$printing" > /dev/null 2> "$work/err"
  status=$?
  printf '\r\nrun-time error F6422: WRITE(PRN)\r\n- device took no data: cannot convert between UTF-8 and CP932: Invalid argument\r\n' \
    > "$work/expected-prn"
  if [ $status != 1 ] || ! cmp -s "$work/err" "$work/expected-prn" || [ -e "$work/report.pdf" ]; then
    echo "Shift-JIS terminal printing a PDF: status $status"; od -c "$work/err" | head; fail=1
  fi
fi
exit $fail
