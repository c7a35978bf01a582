#!/usr/bin/env bash
# usage: bench/batch_devices_bench.sh BINARY [ROWS] [FLUIDS_ROWS]
# End-to-end benchmark of the primary devices in `orifice batch` (CSV in, CSV out, one process on
# one core): for each device an index of ROWS gas rows (default 50000, SI units, 20 DEG-C), each
# of the solves bore, flow and dp, with wall time and rows per second. Beside each, in the same
# run, the first FLUIDS_ROWS rows (default 2000) of the same index solved by the Python fluids
# library's differential_pressure_meter_solver with the device's meter_type, and the ratio of
# rows per second. fluids is installed from Debian (python3-fluids) when missing.
set -euo pipefail
binary=$(realpath "$1"); rows=${2-50000}; fluids_rows=${3-2000}
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"

devices=(isa1932-nozzle long-radius-nozzle venturi-nozzle venturi-as-cast venturi-machined
         venturi-rough-welded cone wedge eccentric-orifice quarter-circle-orifice
         conical-entrance-orifice)
printf '%-24s %-5s %8s %8s %10s %10s %13s %6s\n' device solve rows wall-s rows/s rows/cpu-s \
  fluids-rows/s ratio
for device in "${devices[@]}"; do
  for solve in bore flow dp; do
    index=$work/$device-$solve.csv
    /usr/bin/python3 "$here/index_devices.py" generate "$device" "$rows" "$solve" > "$index"
    /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" "$binary" batch -o "$work/out.csv" \
      "$index" || [ $? = 1 ]  # rows with errors are counted but do not stop the benchmark
    read -r seconds user system < "$work/time"
    head -n $((fluids_rows + 1)) "$index" > "$work/fluids.csv"
    read -r fluids_count fluids_seconds < <("${pin[@]}" /usr/bin/python3 \
      "$here/index_devices.py" fluids "$device" "$work/fluids.csv")
    awk -v d="$device" -v v="$solve" -v r="$rows" -v s="$seconds" -v c="$user" -v k="$system" \
        -v fr="$fluids_count" -v fs="$fluids_seconds" 'BEGIN {
      ours = (s > 0 ? r / s : 0); cpu = (c + k > 0 ? r / (c + k) : 0); theirs = fr / fs
      printf "%-24s %-5s %8d %8.2f %10.0f %10.0f %13.0f %6.0f\n", d, v, r, s, ours, cpu, theirs,
             ours / theirs
    }'
  done
done
echo "(orifice batch: the whole process, ratio by wall time; fluids: the solver loop only, on the"
echo " first $fluids_rows rows of the same index)"
