#!/usr/bin/env bash
# usage: bench/gas_verdicts.sh BINARY_A BINARY_B [JOBS]
# The dew-point verdicts of two builds on the same natural-gas rows: 4,752 gerg-2008 rows of
# three analyses (a pipeline gas, a rich gas, a wet rich gas) over -40 to 40 DEG-C and 2.5 to
# 120 barG, and 6,000 rows of random analyses of up to 21 components (typed to six decimals of
# mol%, so that their sums are off 100 by up to a few 1e-6) at -40 to 60 DEG-C and 1 to 120
# barG, half gerg-2008, half aga8-detail (seeded: the same rows every run). For each index,
# the count of each pair of verdicts (one phase, two-phase: warning dew-point, undetermined:
# dew-point-unchecked) and the count of output cells that differ in the columns both builds
# write. Not a timing: a check to run before and after a change to the phase-stability test.
set -euo pipefail
a=$(realpath "$1"); b=$(realpath "$2"); jobs=${3-4}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
  print "tag,fluid_model,phase,standard,taps,flow_max,flow_unit,temperature,pressure,pressure_unit," \
        "pipe_material,plate_material,pipe_id,dp,dp_unit,methane,nitrogen,carbon_dioxide,ethane," \
        "propane,isobutane,n_butane,n_pentane,n_hexane,water"
  gas[0] = "90,3,1,5,0.7,0.15,0.15,,,"
  gas[1] = "80,1,0,8,5,0,3,2,1,"
  gas[2] = "85,2,2,6,3,0.5,0.5,0.5,0.3,0.2"
  for (g = 0; g < 3; g++)
    for (t = -40; t <= 40; t += 2.5)
      for (p = 2.5; p <= 120; p += 2.5)
        printf "R%d-%g-%g,gerg-2008,,2003,flange,30000,Nm3/h,%g,%g,barG,1,1,200,25,kPa,%s\n",
               g, t, p, t, p, gas[g]
}' > "$work/grid.csv"

/usr/bin/python3 - > "$work/random.csv" <<'PY'
import random
random.seed(7)
names = ["methane", "nitrogen", "carbon_dioxide", "ethane", "propane", "isobutane", "n_butane",
         "isopentane", "n_pentane", "n_hexane", "n_heptane", "n_octane", "n_nonane", "n_decane",
         "hydrogen", "oxygen", "carbon_monoxide", "water", "hydrogen_sulfide", "helium", "argon"]
# the largest share (mol%) of each component but methane
largest = [5, 5, 10, 6, 2, 3, 1, 1, 0.7, 0.3, 0.1, 0.05, 0.02, 10, 0.1, 0.5, 0.05, 0.5, 0.3, 0.1]
print("tag,fluid_model,phase,standard,taps,flow_max,flow_unit,temperature,pressure,pressure_unit,"
      "pipe_material,plate_material,pipe_id,dp,dp_unit," + ",".join(names))
for i in range(6000):
    x = [random.uniform(60, 98)] + [0.0] * 20
    for k in range(1, 21):
        if random.random() < 0.45:
            x[k] = random.uniform(0, largest[k - 1])
    total = sum(x)
    x = [v * 100 / total for v in x]
    t = random.uniform(-40, 60)
    p = random.uniform(1, 120)
    model = "gerg-2008" if i % 2 == 0 else "aga8-detail"
    print(f"X{i},{model},,2003,flange,30000,Nm3/h,{t:.2f},{p:.2f},barG,1,1,200,25,kPa,"
          + ",".join(f"{v:.6f}" if v > 0 else "" for v in x))
PY

for index in grid random; do
  "$a" batch -j "$jobs" -o "$work/$index-a.csv" "$work/$index.csv" 2>/dev/null || [ $? = 1 ]
  "$b" batch -j "$jobs" -o "$work/$index-b.csv" "$work/$index.csv" 2>/dev/null || [ $? = 1 ]
  echo "== $index"
  /usr/bin/python3 - "$work/$index-a.csv" "$work/$index-b.csv" <<'PY'
import collections, csv, sys
def verdict(warnings):
    if "dew-point-unchecked" in warnings: return "undetermined"
    return "two-phase" if "dew-point" in warnings else "one phase"
a = list(csv.DictReader(open(sys.argv[1])))
b = list(csv.DictReader(open(sys.argv[2])))
common = [k for k in a[0] if k in b[0]]
pairs = collections.Counter((verdict(x["warnings"]), verdict(y["warnings"])) for x, y in zip(a, b))
for (va, vb), n in sorted(pairs.items()):
    print(f"{va:>12} -> {vb:<12} {n:6d}")
cells = sum(1 for x, y in zip(a, b) for k in common if x[k] != y[k])
print(f"{len(a)} rows, {len(common)} columns in both, {cells} cells differ")
PY
done
