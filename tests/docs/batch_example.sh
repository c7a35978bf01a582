#!/usr/bin/env bash
# usage: batch_example.sh BINARY EXAMPLES_DIR [--update]
# Runs `orifice batch index.csv` in EXAMPLES_DIR as the README shows it and compares standard
# output with index-output.csv byte for byte; standard error must stay empty and the exit
# status 0. --update rewrites index-output.csv.
set -uo pipefail
binary=$(realpath "$1"); examples=$(realpath "$2"); update=${3-}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
(cd "$examples" && env -i ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} PATH=/usr/bin:/bin \
  LC_ALL=C.UTF-8 "$binary" batch index.csv > "$work/out" 2> "$work/err")
status=$?
if [ "$update" = --update ]; then cp "$work/out" "$examples/index-output.csv"; exit 0; fi
fail=0
[ "$status" = 0 ] || { echo "exit status $status"; fail=1; }
[ -s "$work/err" ] && { echo "standard error:"; cat "$work/err"; fail=1; }
cmp -s "$examples/index-output.csv" "$work/out" ||
  { echo "output differs from index-output.csv"; diff "$examples/index-output.csv" "$work/out" | head; fail=1; }
exit $fail
