#!/usr/bin/env bash
# usage: bench/batch_bench.sh BINARY [ROWS...] [--fluids-rows N]
# End-to-end benchmark of `orifice batch` (CSV in, CSV out, one process on one core): generates
# an index of ROWS rows (default 10000 and 1000000; all four tap types, both flow units, every
# material, a spread of sizes and fluids), solves it three times (bore, then flow and dp from
# the bores the bore run wrote) and prints rows per second by wall and by CPU time and peak
# memory (maximum resident set size from /usr/bin/time). Beside it, in the same run, the first
# N rows (default 100000) of the bore index with a tap type that fluids has (corner, D and D/2,
# flange) are sized by `orifice batch` and by the Python fluids library's
# differential_pressure_meter_solver (ISO 5167 orifice equations, the nearest tool a user would
# pick instead), and the ratio of rows per second is printed. Then the same for ISO 5167-2:2003
# rows, liquid and gas, each solve (batch_2003_bench.sh), and for water and steam rows whose
# properties come from IAPWS-IF97 (batch_steam_bench.sh), for natural gas by GERG-2008 and
# AGA 8 DETAIL (batch_gas_bench.sh), and for every primary device (batch_devices_bench.sh).
# fluids and iapws are installed from Debian (python3-fluids, python3-iapws) when missing;
# nothing else needs them.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
 shift
counts=(); fluids_rows=100000
while [ $# -gt 0 ]; do
  case $1 in
    --fluids-rows) fluids_rows=$2; shift 2 ;;
    *) counts+=("$1"); shift ;;
  esac
done
[ ${#counts[@]} -gt 0 ] || counts=(10000 1000000)
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"

. "$here/bore_index.sh"  # generate N FILE

# run NAME ROWS INPUT OUTPUT ARGS...: one timed run; prints a line of the table.
run() {
  local name=$1 rows=$2 input=$3 output=$4; shift 4
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${pin[@]}" "$binary" batch "$@" -o "$output" \
    "$input" || [ $? = 1 ]  # rows with errors are counted but do not stop the benchmark
  read -r seconds user system rss < "$work/time"
  awk -v n="$name" -v r="$rows" -v s="$seconds" -v u="$user" -v y="$system" -v m="$rss" 'BEGIN {
    c = u + y
    printf "%-6s %9d %9.2f %12.0f %9.2f %12.0f %12d\n", n, r, s, (s > 0 ? r / s : 0), c,
           (c > 0 ? r / c : 0), m
  }'
}

# Wall time and CPU time (user + system) of the one process; on a machine with other work the
# CPU figure is the steadier one.
printf '%-6s %9s %9s %12s %9s %12s %12s\n' solve rows wall-s rows/s cpu-s rows/cpu-s maxRSS-kB
for n in "${counts[@]}"; do
  generate "$n" "$work/index-$n.csv"
  run bore "$n" "$work/index-$n.csv" "$work/bore-$n.csv"
  # The bore run's output is a complete case: with its solve cells emptied, --solve rates it.
  sed '1!s/,bore,/,,/' "$work/bore-$n.csv" > "$work/rate-$n.csv"
  run flow "$n" "$work/rate-$n.csv" "$work/flow-$n.csv" --solve flow
  run dp "$n" "$work/rate-$n.csv" "$work/dp-$n.csv" --solve dp
done

largest=${counts[-1]}
awk -v n="$fluids_rows" 'NR == 1 || (!/vena-contracta/ && kept++ < n)' "$work/index-$largest.csv" \
  > "$work/fluids.csv"
rows=$(($(wc -l < "$work/fluids.csv") - 1))
/usr/bin/time -f '%e %M' -o "$work/time" "${pin[@]}" "$binary" batch -o "$work/ours.csv" "$work/fluids.csv" || true
read -r ours_seconds _ < "$work/time"
fluids_seconds=$("${pin[@]}" /usr/bin/python3 "$here/fluids_peer.py" "$work/fluids.csv" "$work/fluids-out.csv")
awk -v r="$rows" -v o="$ours_seconds" -v f="$fluids_seconds" 'BEGIN {
  printf "\nfluids differential_pressure_meter_solver on the same %d bore rows (no vena contracta):\n", r
  printf "  orifice batch %.3f s (%.0f rows/s, whole process), fluids %.3f s (%.0f rows/s, solver loop only)\n",
         o, r / o, f, r / f
  printf "  ratio: orifice batch is %.0f times as fast\n", f / o
}'

# The same comparison for ISO 5167-2:2003 rows, liquid and gas, each solve (batch_2003_bench.sh).
printf '\nISO 5167-2:2003 rows:\n'
bash "$here/batch_2003_bench.sh" "$binary" 200000 "$fluids_rows"

# Water and steam rows with properties from IAPWS-IF97 beside the same rows with their
# properties typed in, and the python3-iapws + fluids peer (batch_steam_bench.sh).
printf '\nWater and steam rows:\n'
bash "$here/batch_steam_bench.sh" "$binary" 100000 5000

# Natural-gas rows by GERG-2008 and AGA 8 DETAIL beside the same rows with their properties
# typed in (batch_gas_bench.sh).
printf '\nNatural-gas rows:\n'
bash "$here/batch_gas_bench.sh" "$binary" 5000

# Every primary device beside the plate rows, each solve, and fluids' solver with the device's
# meter_type on the same rows (batch_devices_bench.sh).
printf '\nPrimary devices (gas rows):\n'
bash "$here/batch_devices_bench.sh" "$binary" 100000 2000 5
