#!/usr/bin/env bash
# usage: bench/batch_2003_bench.sh BINARY [ROWS] [FLUIDS_ROWS]
# End-to-end benchmark of ISO 5167-2:2003 rows in `orifice batch` (CSV in, CSV out, one
# process on one core): for a liquid and a gas index of ROWS rows (default 200000; corner, D and
# D/2 and flange taps, 20 DEG-C, SI units), each of the solves bore, flow and dp, with wall time
# and rows per second. Beside each, in the same run, the first FLUIDS_ROWS rows (default 20000)
# of the same index solved by the Python fluids library's differential_pressure_meter_solver,
# which has the same 2003 equations, and the ratio of rows per second. fluids is installed from
# Debian (python3-fluids) when missing; nothing else needs it.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2-200000}; fluids_rows=${3-20000}
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"

printf '%-6s %-6s %9s %9s %12s %12s %13s %7s\n' phase solve rows wall-s rows/s rows/cpu-s \
  fluids-rows/s ratio
for phase in liquid gas; do
  for solve in bore flow dp; do
    index=$work/$phase-$solve.csv
    "${pin[@]}" /usr/bin/python3 "$here/index_2003.py" generate "$rows" "$solve" "$phase" > "$index"
    /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" "$binary" batch -o "$work/out.csv" \
      "$index" || [ $? = 1 ]  # rows with errors are counted but do not stop the benchmark
    read -r seconds user system < "$work/time"
    head -n $((fluids_rows + 1)) "$index" > "$work/fluids.csv"
    read -r fluids_count fluids_seconds _ < <("${pin[@]}" /usr/bin/python3 "$here/index_2003.py" \
      fluids "$work/fluids.csv")
    awk -v p="$phase" -v v="$solve" -v r="$rows" -v s="$seconds" -v c="$user" -v k="$system" \
        -v fr="$fluids_count" -v fs="$fluids_seconds" 'BEGIN {
      ours = (s > 0 ? r / s : 0); cpu = (c + k > 0 ? r / (c + k) : 0); theirs = fr / fs
      printf "%-6s %-6s %9d %9.2f %12.0f %12.0f %13.0f %7.0f\n", p, v, r, s, ours, cpu, theirs,
             ours / theirs
    }'
  done
done
echo "(orifice batch: the whole process, ratio by wall time; fluids: the solver loop only, on the"
echo " first $fluids_rows rows of the same index)"
