#!/usr/bin/env bash
# usage: bench/batch_jobs_bench.sh BINARY [ROWS] [ROUNDS] [MEMORY_ROWS...]
# `orifice batch` on one core and on every core, in one interleaved run. For each standard
# (1991, 2003) × phase (liquid, gas) × solve (bore, flow, dp), an index of ROWS rows (default
# 1000000, enough for every job to reach its steady rate; index_2003.py's cases, the standard
# cell rewritten for 1991) is solved ROUNDS times
# (default 3) at -j 1 and at the default -j (the cores this process may run on), the runs of the
# two and of every kind interleaved round by round so that a change of the machine's load falls
# on all of them alike; the best round's rows per second (wall) of each is printed, with their
# ratio and the ratio against python3-fluids' differential_pressure_meter_solver on the first
# 5000 rows of the same index, called as a streaming csv-module script calls it (whole process,
# and its solver loop alone). Then the floor: `cat` of the 1991 liquid bore index, and a minimal
# loop that only splits it and formats 16 figures per row (split_format_floor.cpp, built here
# with c++ -O2). Last, peak memory (maximum resident set size) and wall time at -j 1 and -j all
# on bore indexes of MEMORY_ROWS rows (default 10000 1000000 10000000). Every output goes to
# /dev/null: the program is measured, not the file system. The machine's load average is printed
# before and after: other work on the machine takes cores from the -j all runs.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2-1000000}; rounds=${3-3}; shift $(($# < 3 ? $# : 3))
memory_rows=("$@"); [ ${#memory_rows[@]} -gt 0 ] || memory_rows=(10000 1000000 10000000)
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
if ! /usr/bin/python3 -c 'import fluids' 2>/dev/null; then
  sudo=(); [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends python3-fluids >/dev/null
fi
. "$here/bore_index.sh"  # generate N FILE
cores=$(nproc)
echo "cores: $cores; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# wall COMMAND...: the wall seconds of COMMAND (standard output to /dev/null, standard input
# from $work/stdin); seconds ARGS...: of one run of the program.
wall() {
  local start=$EPOCHREALTIME
  "$@" < "${stdin:-/dev/null}" > /dev/null || [ $? = 1 ]  # rows with errors do not stop it
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", b - a }'
}
seconds() { wall "$binary" batch -o /dev/null "$@"; }

kinds=()
for phase in liquid gas; do
  for solve in bore flow dp; do
    /usr/bin/python3 "$here/index_2003.py" generate "$rows" "$solve" "$phase" > "$work/2003-$phase-$solve.csv"
    sed '1!s/^\([^,]*\),2003,/\1,1991,/' "$work/2003-$phase-$solve.csv" > "$work/1991-$phase-$solve.csv"
    kinds+=("1991-$phase-$solve" "2003-$phase-$solve")
  done
done

declare -A one many fluids_loop fluids_whole
for ((round = 1; round <= rounds; round++)); do
  for kind in "${kinds[@]}"; do
    s=$(seconds -j 1 "$work/$kind.csv")
    [ -z "${one[$kind]-}" ] || awk -v a="$s" -v b="${one[$kind]}" 'BEGIN { exit !(a >= b) }' || one[$kind]=$s
    [ -n "${one[$kind]-}" ] || one[$kind]=$s
    s=$(seconds "$work/$kind.csv")
    [ -z "${many[$kind]-}" ] || awk -v a="$s" -v b="${many[$kind]}" 'BEGIN { exit !(a >= b) }' || many[$kind]=$s
    [ -n "${many[$kind]-}" ] || many[$kind]=$s
  done
done

printf '\n%-20s %9s %11s %11s %7s %12s %12s %8s %8s\n' kind rows "-j1 rows/s" "-j$cores rows/s" \
  ratio "fluids loop" "fluids whole" "-j1/fl" "-j$cores/fl"
for kind in "${kinds[@]}"; do
  # fluids once per phase and solve: the same rows whatever the standard cell says.
  phase_solve=${kind#*-}
  if [ -z "${fluids_loop[$phase_solve]-}" ]; then
    head -n 5001 "$work/2003-$phase_solve.csv" > "$work/fluids.csv"
    /usr/bin/time -f '%e' -o "$work/time" /usr/bin/python3 "$here/index_2003.py" fluids \
      "$work/fluids.csv" > "$work/fluids-out"
    read -r count loop _ < "$work/fluids-out"
    fluids_loop[$phase_solve]=$(awk -v n="$count" -v s="$loop" 'BEGIN { print n / s }')
    fluids_whole[$phase_solve]=$(awk -v n="$count" -v s="$(cat "$work/time")" 'BEGIN { print n / s }')
  fi
  awk -v k="$kind" -v r="$rows" -v a="${one[$kind]}" -v b="${many[$kind]}" \
      -v fl="${fluids_loop[$phase_solve]}" -v fw="${fluids_whole[$phase_solve]}" 'BEGIN {
    x = r / a; y = r / b
    printf "%-20s %9d %11.0f %11.0f %7.1f %12.0f %12.0f %8.1f %8.1f\n", k, r, x, y, y / x, fl, fw,
           x / fw, y / fw
  }'
done
echo "(orifice batch: best of $rounds interleaved rounds, whole process; fluids: the first 5000 rows,"
echo " its solver loop alone and its whole process with the csv module; -j1/fl and -j$cores/fl"
echo " against fluids' whole process)"

# The floor, on the 1991 liquid bore rows of the benchmark's own generator.
generate "$rows" "$work/bore.csv"
c++ -O2 -std=c++20 "$here/split_format_floor.cpp" -o "$work/floor"
best_cat=""; best_floor=""; best_one=""; best_many=""
for ((round = 1; round <= rounds; round++)); do
  s=$(wall cat "$work/bore.csv"); best_cat=$(awk -v a="$s" -v b="${best_cat:-1e9}" 'BEGIN { print (a < b ? a : b) }')
  s=$(stdin=$work/bore.csv wall "$work/floor"); best_floor=$(awk -v a="$s" -v b="${best_floor:-1e9}" 'BEGIN { print (a < b ? a : b) }')
  s=$(seconds -j 1 "$work/bore.csv"); best_one=$(awk -v a="$s" -v b="${best_one:-1e9}" 'BEGIN { print (a < b ? a : b) }')
  s=$(seconds "$work/bore.csv"); best_many=$(awk -v a="$s" -v b="${best_many:-1e9}" 'BEGIN { print (a < b ? a : b) }')
done
awk -v r="$rows" -v c="$best_cat" -v f="$best_floor" -v a="$best_one" -v b="$best_many" -v n="$cores" 'BEGIN {
  printf "\nfloor on %d bore rows (best of the rounds, wall):\n", r
  printf "  cat of the index      %8.3f s %12.0f rows/s\n", c, (c > 0 ? r / c : 0)
  printf "  split-and-format loop %8.3f s %12.0f rows/s\n", f, r / f
  printf "  orifice batch -j 1    %8.3f s %12.0f rows/s  (%.1f times the loop)\n", a, r / a, a / f
  printf "  orifice batch -j %-4d %8.3f s %12.0f rows/s  (%.2f times the loop)\n", n, b, r / b, b / f
}'

printf '\npeak memory (bore rows):\n%10s %10s %12s %10s %12s\n' rows "-j1 s" "-j1 maxRSS-kB" "-j$cores s" "-j$cores maxRSS-kB"
for n in "${memory_rows[@]}"; do
  generate "$n" "$work/memory.csv"
  /usr/bin/time -f '%e %M' -o "$work/one" "$binary" batch -j 1 -o /dev/null "$work/memory.csv" || true
  /usr/bin/time -f '%e %M' -o "$work/many" "$binary" batch -o /dev/null "$work/memory.csv" || true
  read -r a ma < "$work/one"; read -r b mb < "$work/many"
  printf '%10d %10.2f %12d %10.2f %12d\n' "$n" "$a" "$ma" "$b" "$mb"
  rm -f "$work/memory.csv"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
