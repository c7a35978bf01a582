#!/usr/bin/env bash
# usage: bench/python_bench.sh BUILD_DIR [ROWS]
# The Python module against `orifice batch -j 1` and against a Python loop over fluids'
# differential_pressure_meter_solver, in the same run, on ROWS (default 100000) distinct bore
# rows of bore_index.sh with the tap types that fluids has (no vena contracta): the module as
# arrays on one core and on every core, batch on one core (whole process), fluids' loop (solver
# calls only, fluids_peer.py), each pinned to one core but the module's every-core run; and the
# time of one scalar orifice.solve() call. Prints microseconds per row and the ratios.
set -euo pipefail
build=$(realpath "$1"); rows=${2:-100000}
binary=$build/src/orifice
[ -x "$binary" ] && [ -d "$build/python/orifice" ] || { echo "$0: no program or module in $build" >&2; exit 2; }
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"
. "$here/bore_index.sh"  # generate N FILE

generate $((rows * 2)) "$work/all.csv"
awk -v n="$rows" 'NR == 1 || (!/vena-contracta/ && kept++ < n)' "$work/all.csv" > "$work/index.csv"
/usr/bin/time -f '%e' -o "$work/time" "${pin[@]}" "$binary" batch -j 1 -o "$work/batch.csv" "$work/index.csv"
batch_seconds=$(< "$work/time")
PYTHONPATH=$build/python "${pin[@]}" /usr/bin/python3 "$here/python_module_bench.py" "$work/index.csv" > "$work/module-1"
PYTHONPATH=$build/python /usr/bin/python3 "$here/python_module_bench.py" "$work/index.csv" > "$work/module-all"
fluids_seconds=$("${pin[@]}" /usr/bin/python3 "$here/fluids_peer.py" "$work/index.csv" "$work/fluids.csv")
module_1=$(awk '$1 == "module-1" { print $2 }' "$work/module-1")
module_all=$(awk '$1 == "module-all" { print $2 }' "$work/module-all")
scalar=$(awk '$1 == "scalar" { print $2 / $3 }' "$work/module-1")
awk -v r="$rows" -v b="$batch_seconds" -v m1="$module_1" -v ma="$module_all" -v f="$fluids_seconds" \
    -v s="$scalar" -v cores="$(nproc)" 'BEGIN {
  printf "%d distinct bore rows (corner, D and D/2, flange), microseconds per row:\n", r
  printf "  orifice batch -j 1 (whole process)  %8.2f\n", b / r * 1e6
  printf "  module, arrays, jobs=1              %8.2f\n", m1 / r * 1e6
  printf "  module, arrays, every core (%2d)     %8.2f\n", cores, ma / r * 1e6
  printf "  fluids solver loop                  %8.2f\n", f / r * 1e6
  printf "  one scalar orifice.solve() call     %8.2f\n", s * 1e6
  printf "module jobs=1 against fluids: %.1f times as fast; against batch -j 1: %.2f of its time per row\n", f / m1, m1 / b
  printf "module on every core against one: %.1f times as fast\n", m1 / ma
}'
