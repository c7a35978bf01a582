#!/usr/bin/env bash
# usage: bench/batch_datasheet_bench.sh BINARY [ROWS...]
# End-to-end benchmark of the data sheets of `orifice batch` (one process, pinned to one core):
# for each ROWS (default 1000) an index of 1991 liquid bore rows (bore_index.sh) run without
# reports, with the dialogue's report of each row as a PDF (`--report DIR`) and with a data sheet
# of each row (`--report DIR --report-format datasheet`); wall and CPU seconds, and milliseconds
# per row above the run without reports.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
 shift
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
core=$(( $(nproc) - 1 ))
pin=(taskset -c "$core"); command -v taskset >/dev/null || pin=()
. "$here/bore_index.sh"
printf '%-8s %-10s %8s %8s %12s\n' rows files wall-s cpu-s ms/row
for rows in "${@:-1000}"; do
  generate "$rows" "$work/index.csv"
  base=0
  for form in none pdf datasheet; do
    rm -rf "$work/reports"
    options=()
    [ "$form" = none ] || options=(--report "$work/reports")
    [ "$form" = datasheet ] && options+=(--report-format datasheet)
    SOURCE_DATE_EPOCH=1700000000 /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" \
      "$binary" batch "${options[@]}" -o "$work/out.csv" "$work/index.csv" || [ $? = 1 ]
    read -r seconds user system < "$work/time"
    [ "$form" = none ] && base=$seconds
    awk -v n="$rows" -v f="$form" -v s="$seconds" -v c="$user" -v k="$system" -v b="$base" \
      'BEGIN { printf "%-8d %-10s %8.2f %8.2f %12.2f\n", n, f, s, c + k, (s - b) * 1000 / n }'
  done
done
