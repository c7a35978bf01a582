#!/usr/bin/env bash
# usage: bench/batch_gas_bench.sh BINARY [ROWS]
# End-to-end benchmark of natural-gas rows in `orifice batch` (CSV in, CSV out, one process on
# one core, -j 1): ROWS 2003 bore rows (default 20000) of a pipeline gas in Nm3/h at states from
# 20 to 70 barG and 5 to 35 DEG-C, by fluid_model gerg-2008 and aga8-detail, each with one
# analysis on every row (the index's usual case: one mixture and one base density a run) and
# with a composition of its own on every row (a mixture and a base density a row); then the same
# rows with the gerg-2008 row's density, viscosity, kappa and density_base typed in (fluid_model
# given, 100 times as many rows, for a measurable time), in the same run. Rows per second by wall
# time and by CPU time, and the CPU time per row. Every gas row's state is also tested for a dew
# point by GERG-2008's phase stability, which is most of a gas row's time: the rows run once with
# a state of their own on each row and once with 16 states repeated (the model keeps the last 16
# verdicts of each composition), which gives the time of a gas row without the test.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2-20000}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
core=$(( $(nproc) - 1 )); pin=(taskset -c "$core"); command -v taskset >/dev/null || pin=()

header="tag,fluid_model,phase,standard,taps,flow_max,flow_unit,temperature,pressure,pressure_unit"
header+=",density,viscosity,kappa,density_base,pipe_material,plate_material,pipe_id,dp,dp_unit"
header+=",methane,nitrogen,carbon_dioxide,ethane,propane,isobutane,n_butane"

# gas MODEL DISTINCT REPEAT N: N rows; DISTINCT 1 gives each row its own methane and nitrogen
# shares; the states repeat every REPEAT rows.
gas() {
  awk -v n="$4" -v r="$3" -v model="$1" -v distinct="$2" -v header="$header" 'BEGIN {
    print header
    for (i = 0; i < n; i++) {
      k = i % r
      p = 20 + 50 * (k % 97) / 97 + 1e-4 * (k % 10); t = 5 + 30 * (k % 89) / 89
      m = 90; x = 3
      if (distinct) { d = (i % 100000) * 1e-6; m -= d; x += d }
      printf "G%d,%s,,2003,flange,%d,Nm3/h,%.3f,%.4f,barG,,,,,1,1,200,25,kPa,%.6f,%.6f,1,5,0.7,0.15,0.15\n",
             i, model, 30000 + k % 20000, t, p, m, x
    }
  }'
}

# given OUT: the gerg-2008 one-analysis rows with the properties that their output used, each
# 100 times.
given() {
  awk -F, -v header="$header" 'NR == 1 { for (c = 1; c <= NF; c++) col[$c] = c; print header; next }
    { for (copy = 0; copy < 100; copy++) printf "%s,given,gas,2003,flange,%s,Nm3/h,%s,%s,barG,%s,%s,%s,%s,1,1,200,25,kPa,,,,,,,\n",
             $col["tag"], $col["flow_max"], $col["temperature"], $col["pressure"],
             $col["density_used"], $col["viscosity_used"], $col["kappa_used"],
             $col["density_base_used"] }' "$1"
}

# timed INDEX OUT ROWS: rows per second by wall time and by CPU time.
timed() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" "$binary" batch -j 1 -o "$2" "$1" ||
    [ $? = 1 ]  # rows with errors are counted but do not stop the benchmark
  read -r seconds user system < "$work/time"
  awk -v r="$3" -v s="$seconds" -v c="$user" -v k="$system" \
    'BEGIN { printf "%.0f %.0f\n", (s > 0 ? r / s : 0), (c + k > 0 ? r / (c + k) : 0) }'
}

printf '%-12s %-14s %-10s %9s %10s %10s %12s\n' model composition states rows rows/s cpu-rows/s \
  us/row-cpu
for model in gerg-2008 aga8-detail; do
  for distinct in 0 1; do
    for states in "$rows" 16; do
      # The rows that skip the stability test run 20 times as many, for a measurable time.
      n=$rows; [ "$states" = 16 ] && [ "$distinct" = 0 ] && n=$((rows * 20))
      gas "$model" "$distinct" "$states" "$n" > "$work/in.csv"
      out="$work/$model-$distinct-$states.csv"
      read -r wall cpu < <(timed "$work/in.csv" "$out" "$n")
      awk -v m="$model" -v d="$distinct" -v st="$states" -v r="$n" -v w="$wall" -v c="$cpu" '
        BEGIN { printf "%-12s %-14s %-10s %9d %10d %10d %12.1f\n", m,
                       (d ? "one a row" : "one analysis"), (st == 16 ? "16" : "each row"), r, w,
                       c, (c > 0 ? 1e6 / c : 0) }'
    done
  done
done
given "$work/gerg-2008-0-$rows.csv" > "$work/given.csv"
read -r wall cpu < <(timed "$work/given.csv" "$work/given-out.csv" $((rows * 100)))
awk -v r=$((rows * 100)) -v w="$wall" -v c="$cpu" 'BEGIN {
  printf "%-12s %-14s %-10s %9d %10d %10d %12.1f\n", "given", "(typed in)", "each row", r, w, c,
         (c > 0 ? 1e6 / c : 0) }'
warned=$(grep -c ',warning,' "$work/gerg-2008-0-$rows.csv" || true)
echo "(gerg-2008 rows with a warning: $warned of $rows)"
