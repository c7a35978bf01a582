#!/usr/bin/env bash
# usage: bench/batch_callgrind.sh BINARY [ROWS]
# Instructions per row of `orifice batch` (valgrind's callgrind), whole process: reading,
# solving and writing, less the run of the header alone. The rows (default 2000): the bore index
# of batch_bench.sh (all four tap types, both flow units), the flow and dp rows that rate the
# bores it wrote, and an index of both standards and both phases (bore rows, corner, D and D/2
# and flange taps). Instruction counts do not depend on the machine's load, so two binaries
# (before and after a change) compare to the instruction.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }

rows=${2:-2000}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
. "$here/bore_index.sh"

generate "$rows" "$work/bore.csv"
"$binary" batch -o "$work/bore-out.csv" "$work/bore.csv" || [ $? = 1 ]
sed '1!s/,bore,/,,/' "$work/bore-out.csv" > "$work/rate.csv"
awk -v n="$rows" 'BEGIN {
  print "tag,standard,phase,solve,taps,flow_max,flow_unit,density,temperature,pressure,pressure_unit,viscosity,kappa,pipe_material,plate_material,pipe_id,dp,dp_unit"
  split("corner,d-and-d/2,flange", taps, ",")
  for (i = 0; i < n; i++) {
    standard = i % 2 ? "2003" : "1991"
    if (int(i / 2) % 2) {
      printf "M%d,%s,gas,bore,%s,%d,t/h,32,20,40,barA,0.012,1.3,1,1,%d,50,kPa\n", i, standard,
             taps[i % 3 + 1], 30 + i % 10, 200 + i % 30
    } else {
      printf "M%d,%s,liquid,bore,%s,%d,m3/h,990,80,5,,0.8,,1,6,%d,2500,\n", i, standard,
             taps[i % 3 + 1], 100 + i % 50, 150 + i % 30
    }
  }
}' > "$work/mixed.csv"
head -1 "$work/bore.csv" > "$work/header.csv"

instructions() {  # INDEX ARGS...: the instructions of one run
  local index=$1; shift
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$binary" batch "$@" \
    -o "$work/out.csv" "$index" > /dev/null 2>&1 || true
  awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind.out"
}

base=$(instructions "$work/header.csv")
printf '%-14s %8s %20s\n' index rows instructions/row
for run in "bore:bore.csv" "flow:rate.csv:--solve:flow" "dp:rate.csv:--solve:dp" "mixed:mixed.csv"; do
  IFS=: read -r name file option value <<< "$run"
  count=$(($(wc -l < "$work/$file") - 1))
  total=$(instructions "$work/$file" ${option:+"$option" "$value"})
  printf '%-14s %8d %20.0f\n' "$name" "$count" "$(( (total - base) / count ))"
done
