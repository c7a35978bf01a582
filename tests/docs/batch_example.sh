#!/usr/bin/env bash
# usage: batch_example.sh BINARY EXAMPLES_DIR [--update]
# Runs `orifice batch` on index.csv, standards.csv, steam.csv, devices.csv, natural-gas.csv,
# restriction-orifices.csv and installation.csv in EXAMPLES_DIR as the README shows them and
# compares standard output with index-output.csv, standards-output.csv, steam-output.csv,
# devices-output.csv, natural-gas-output.csv, restriction-orifices-output.csv and
# installation-output.csv byte for byte; standard error must stay empty and the exit status 0.
# --update rewrites the outputs.
set -uo pipefail
binary=$(realpath "$1"); examples=$(realpath "$2"); update=${3-}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
for name in index standards steam devices natural-gas restriction-orifices installation; do
  (cd "$examples" && env -i ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} PATH=/usr/bin:/bin \
    LC_ALL=C.UTF-8 "$binary" batch "$name.csv" > "$work/out" 2> "$work/err")
  status=$?
  if [ "$update" = --update ]; then cp "$work/out" "$examples/$name-output.csv"; continue; fi
  [ "$status" = 0 ] || { echo "$name.csv: exit status $status"; fail=1; }
  [ -s "$work/err" ] && { echo "$name.csv: standard error:"; cat "$work/err"; fail=1; }
  cmp -s "$examples/$name-output.csv" "$work/out" || {
    echo "output differs from $name-output.csv"
    diff "$examples/$name-output.csv" "$work/out" | head
    fail=1
  }
done
exit $fail
