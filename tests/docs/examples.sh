#!/usr/bin/env bash
# usage: examples.sh BINARY EXAMPLES_DIR [--update | README EXAMPLE]
# Runs every example answer file (EXAMPLES_DIR/*/answers.txt; api/ holds the programs of the
# public API instead, which run as tests of their own) on a UTF-8 console and compares
# the report it shows on the screen with report.txt beside it. The report is taken from the
# screen as a user reads it: the page after the last clear-screen but one, up to the form feed
# that ends the report, without CRs and without the empty lines around it. README, when given,
# must show the report of EXAMPLE verbatim. --update rewrites every report.txt.
set -uo pipefail
binary=$(realpath "$1"); examples=$(realpath "$2"); readme=${3-}; shown=${4-}; update=
[ "$readme" = --update ] && { update=--update; readme=; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

report_of_screen() {
  LC_ALL=C awk 'BEGIN { RS = "\033\\[2J\033\\[H" }
                { previous = page; page = $0 }
                END { s = previous; sub(/\f.*/, "", s); gsub(/\r/, "", s)
                      sub(/^\n+/, "", s); sub(/\n+$/, "", s); print s }'
}

fail=0
for dir in "$examples"/*/; do
  name=$(basename "$dir")
  [ "$name" = api ] && continue
  env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 "$binary" < "$dir/answers.txt" \
    > "$work/screen" 2> "$work/errors"
  status=$?
  [ "$status" = 0 ] || { echo "$name: exit status $status"; cat "$work/errors"; fail=1; }
  [ -s "$work/errors" ] && { echo "$name: standard error:"; cat "$work/errors"; fail=1; }
  report_of_screen < "$work/screen" > "$work/report"
  if [ "$update" = --update ]; then
    cp "$work/report" "$dir/report.txt"
  elif ! cmp -s "$dir/report.txt" "$work/report"; then
    echo "$name: the report differs from report.txt"; diff "$dir/report.txt" "$work/report" | head -20
    fail=1
  fi
done

if [ -n "$readme" ]; then
  report=$(< "$examples/$shown/report.txt")
  text=$(< "$readme")
  [[ $text == *"$report"* ]] || { echo "$readme does not show $shown/report.txt"; fail=1; }
fi
exit $fail
