#!/usr/bin/env bash
# usage: bench/batch_devices_bench.sh BINARY [ROWS] [FLUIDS_ROWS] [COPIES]
# End-to-end benchmark of the primary devices in `orifice batch` (CSV in, CSV out, whole
# process): for each device an index of ROWS generated gas rows (default 100000, SI units,
# 20 DEG-C) written COPIES times over (default 5), for each of the solves bore, flow and dp, run
# on one pinned core (-j 1) and on every core (the default -j), with rows per second (wall).
# Beside each, in the same run, the first FLUIDS_ROWS rows (default 2000) of the same index
# solved by the Python fluids library's differential_pressure_meter_solver with the device's
# meter_type (its solver loop alone), and the ratios of rows per second. fluids is installed
# from Debian (python3-fluids) when missing.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2-100000}; fluids_rows=${3-2000}; copies=${4-5}
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"

# wall COMMAND...: the wall seconds of COMMAND; rows with errors (exit 1) do not stop it.
wall() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null < /dev/null || [ $? = 1 ]
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", b - a }'
}

devices=(isa1932-nozzle long-radius-nozzle venturi-nozzle venturi-as-cast venturi-machined
         venturi-rough-welded cone wedge eccentric-orifice quarter-circle-orifice
         conical-entrance-orifice)
echo "cores: $(nproc); load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-24s %-5s %8s %11s %11s %13s %8s %8s\n' device solve rows "-j1 rows/s" \
  "-j$(nproc) rows/s" "fluids rows/s" "-j1/fl" "-j$(nproc)/fl"
for device in "${devices[@]}"; do
  for solve in bore flow dp; do
    /usr/bin/python3 "$here/index_devices.py" generate "$device" "$rows" "$solve" > "$work/rows.csv"
    index=$work/index.csv
    head -n 1 "$work/rows.csv" > "$index"
    for ((copy = 0; copy < copies; copy++)); do tail -n +2 "$work/rows.csv" >> "$index"; done
    one=$(wall "${pin[@]}" "$binary" batch -j 1 -o /dev/null "$index")
    many=$(wall "$binary" batch -o /dev/null "$index")
    head -n $((fluids_rows + 1)) "$work/rows.csv" > "$work/fluids.csv"
    read -r fluids_count fluids_seconds < <("${pin[@]}" /usr/bin/python3 \
      "$here/index_devices.py" fluids "$device" "$work/fluids.csv")
    awk -v d="$device" -v v="$solve" -v r=$((rows * copies)) -v a="$one" -v b="$many" \
        -v fr="$fluids_count" -v fs="$fluids_seconds" 'BEGIN {
      theirs = fr / fs
      printf "%-24s %-5s %8d %11.0f %11.0f %13.0f %8.1f %8.1f\n", d, v, r, r / a, r / b, theirs,
             r / a / theirs, r / b / theirs
    }'
  done
done
echo "(orifice batch: the whole process, wall time; fluids: the solver loop alone, on the first"
echo " $fluids_rows rows of the same index)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
