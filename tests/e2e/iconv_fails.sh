#!/usr/bin/env bash
# usage: iconv_fails.sh BINARY NO_ICONV_LIBRARY ANSWER_FILE
# A UTF-8 terminal on a system where the C library cannot convert between UTF-8 and CP932: the
# program must say so on standard error and end with exit status 1 before writing anything,
# instead of passing UTF-8 bytes into the CP932 field readers. A Shift-JIS terminal needs no
# conversion and still runs the whole dialogue.
set -uo pipefail
binary=$(realpath "$1"); library=$(realpath "$2"); answers=$(realpath "$3")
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
exit $fail
