#!/usr/bin/env bash
# usage: bench/batch_columns_bench.sh BINARY [COLUMNS...]
# Benchmark of `orifice batch` on wide indexes: for each COLUMNS (default 8000, 80000 and
# 160000) an index of the nine required columns and COLUMNS-9 carried-through ones, with one
# row and with 50 rows, is run to CSV and to JSON Lines; prints the wall time of each run and
# the time per row of the 50-row runs beyond the one-row run. Time that grows linearly with the
# number of columns doubles from 80000 to 160000.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
 shift
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(8000 80000 160000)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

generate() {  # COLUMNS ROWS FILE
  awk -v n="$1" -v rows="$2" 'BEGIN {
    header = "taps,flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp"
    row = "flange,120,990,80,0.8,1,150,6,2500"
    for (i = 10; i <= n; i++) { header = header ",x" i; row = row ",v" i }
    print header
    for (r = 0; r < rows; r++) print row
  }' > "$3"
}

seconds() {  # FORMAT FILE: wall seconds of one run
  local start end
  start=$(date +%s.%N)
  "$binary" batch --format "$1" "$2" > /dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

printf '%8s %6s %12s %12s %14s\n' columns format "1 row (s)" "50 rows (s)" "per row (ms)"
for n in "${counts[@]}"; do
  generate "$n" 1 "$work/one.csv"
  generate "$n" 50 "$work/fifty.csv"
  for format in csv json; do
    one=$(seconds "$format" "$work/one.csv")
    fifty=$(seconds "$format" "$work/fifty.csv")
    printf '%8d %6s %12.3f %12.3f %14.2f\n' "$n" "$format" "$one" "$fifty" \
      "$(echo "($fifty - $one) * 1000 / 49" | bc -l)"
  done
done
