#!/usr/bin/env bash
# usage: bench/batch_steam_bench.sh BINARY [ROWS] [PEER_ROWS]
# End-to-end benchmark of water and steam rows in `orifice batch` (CSV in, CSV out, one process
# on one core): for liquid water and superheated steam, under each standard, ROWS bore rows
# (default 100000) with fluid_model iapws-if97 and the same rows with their properties typed in
# (fluid_model given), in the same run, with rows per second and their ratio. Beside the 2003
# rows, the first PEER_ROWS rows (default 5000) sized as a user would script them with
# python3-iapws (IAPWS97) and the Python fluids library's differential_pressure_meter_solver.
# Both Python packages are installed from Debian when missing; nothing else needs them.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2-100000}; peer_rows=${3-5000}
here=$(dirname "$(realpath "$0")")
. "$here/bench_setup.sh"
if ! /usr/bin/python3 -c 'import iapws' 2>/dev/null; then
  sudo=(); [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends python3-iapws >/dev/null
fi

# timed INDEX: the rows per second of one run, by wall time and by CPU time.
timed() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" "$binary" batch -o "$work/out.csv" \
    "$1" || [ $? = 1 ]  # rows with errors are counted but do not stop the benchmark
  read -r seconds user system < "$work/time"
  awk -v r="$rows" -v s="$seconds" -v c="$user" -v k="$system" \
    'BEGIN { printf "%.0f %.0f\n", (s > 0 ? r / s : 0), (c + k > 0 ? r / (c + k) : 0) }'
}

printf '%-6s %-8s %9s %14s %14s %14s %14s %7s %12s\n' fluid standard rows iapws-rows/s \
  iapws-cpu given-rows/s given-cpu ratio peer-rows/s
for kind in water steam; do
  for standard in 1991 2003; do
    for model in iapws-if97 given; do
      /usr/bin/python3 "$here/steam_bench.py" generate "$rows" "$kind" "$standard" "$model" \
        > "$work/$model.csv"
    done
    read -r iapws iapws_cpu < <(timed "$work/iapws-if97.csv")
    read -r given given_cpu < <(timed "$work/given.csv")
    peer="-"
    if [ "$standard" = 2003 ]; then
      head -n $((peer_rows + 1)) "$work/iapws-if97.csv" > "$work/peer.csv"
      read -r peer_count peer_seconds < <("${pin[@]}" /usr/bin/python3 "$here/steam_bench.py" \
        peer "$work/peer.csv")
      peer=$(awk -v n="$peer_count" -v s="$peer_seconds" 'BEGIN { printf "%.0f", n / s }')
    fi
    awk -v f="$kind" -v st="$standard" -v r="$rows" -v a="$iapws" -v ac="$iapws_cpu" \
        -v g="$given" -v gc="$given_cpu" -v p="$peer" 'BEGIN {
      printf "%-6s %-8s %9d %14d %14d %14d %14d %7.2f %12s\n", f, st, r, a, ac, g, gc,
             (gc > 0 ? ac / gc : 0), p
    }'
  done
done
echo "(ratio: iapws-if97 rows per CPU second over given rows per CPU second; peer: python3-iapws"
echo " and fluids, the property and solver loop only, on the first $peer_rows rows of the 2003 index)"
