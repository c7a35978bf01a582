#!/usr/bin/env bash
# usage: bench/batch_kinds.sh callgrind BINARY [ROWS]
#        bench/batch_kinds.sh calls BINARY ROWS PATTERN...
#        bench/batch_kinds.sh evaluations BINARY [ROWS]
#        bench/batch_kinds.sh time ROWS ROUNDS BINARY...
#        bench/batch_kinds.sh compare BEFORE AFTER [ROWS]
# One figure per kind of row of `orifice batch`: 1991 and 2003 × liquid and gas × bore, flow and
# dp (index_2003.py's cases, the standard cell rewritten for 1991), every primary device's gas
# rows (index_devices.py) for each solve, and steam bore rows of both standards
# (steam_bench.py, fluid_model iapws-if97). The rows of a kind are its first 2,000 generated
# rows, written over again to make ROWS. KINDS (an extended regular expression) in the
# environment keeps the kinds whose names match it.
#   callgrind: instructions per row of the whole process (valgrind's callgrind, less the run of
#     the header alone), and per row the calls of pow and of exp and log. ROWS defaults to 2000.
#   calls: per row, the calls of the functions whose names match each PATTERN (an awk regular
#     expression), from callgrind. Calls of the program's own functions are counted only where
#     they are not inlined: count them on a build with -fno-inline.
#   evaluations: `calls` of the forms of C, on a build with -fno-inline: per row the evaluations
#     of C itself (Reader-Harris/Gallagher, Stolz, vena contracta, each device's C, a bound's
#     evaluations of a device's C included) and of its near forms (the cheaper powers of β or
#     Re_D that a search comes near its root with), by the names of this program and of the one
#     before them (2003 Stolz's terms of β).
#   time: rows per second of wall time on one pinned core (-j 1, output to /dev/null), the best of
#     ROUNDS rounds, each BINARY in turn within a round so that the machine's load falls on all of
#     them alike; beside them the floor (split_format_floor.cpp, built here with c++ -O2: splits
#     the index and formats 16 figures a row, nothing else) on the same rows. FORMATS in the
#     environment (`csv` unless set; `csv json` for both) runs each BINARY in each --format, a
#     column each; JOBS (1 unless set) is their -j, and with JOBS above 1 they are not pinned.
#     Last, each run's CPU time (user and system) per row in µs, the least of the rounds.
#   compare: the CSV output of two binaries on the same rows (ROWS defaults to 2000), figure by
#     figure: how many differ and the largest relative difference, per kind (every other byte must
#     be the same).
set -euo pipefail
mode=$1; shift
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
core=$(( $(nproc) - 1 ))
pin=(taskset -c "$core"); command -v taskset >/dev/null || pin=()
for module in fluids iapws; do
  if ! /usr/bin/python3 -c "import $module" 2>/dev/null; then
    sudo=(); [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y --no-install-recommends "python3-$module" >/dev/null
  fi
done

devices=(isa1932-nozzle long-radius-nozzle venturi-nozzle venturi-as-cast venturi-machined
         venturi-rough-welded cone wedge eccentric-orifice quarter-circle-orifice
         conical-entrance-orifice)

# indexes ROWS: $work/KIND.csv for every kind, the first 2,000 rows written over to ROWS; the
# kinds in $kinds.
kinds=()
indexes() {
  local rows=$1 seed=2000 phase solve device standard
  repeat() {  # SEED_FILE KIND: the seed's rows written over to ROWS rows
    [[ "$2" =~ ${KINDS:-.} ]] || return 0
    awk -v n="$rows" 'NR == 1 { print; next } { line[++k] = $0 }
      END { for (i = 0; i < n; i++) print line[i % k + 1] }' "$1" > "$work/$2.csv"
    kinds+=("$2")
  }
  for phase in liquid gas; do
    for solve in bore flow dp; do
      /usr/bin/python3 "$here/index_2003.py" generate "$seed" "$solve" "$phase" > "$work/seed.csv"
      repeat "$work/seed.csv" "2003-$phase-$solve"
      sed -i '1!s/^\([^,]*\),2003,/\1,1991,/' "$work/seed.csv"
      repeat "$work/seed.csv" "1991-$phase-$solve"
    done
  done
  for device in "${devices[@]}"; do
    for solve in bore flow dp; do
      /usr/bin/python3 "$here/index_devices.py" generate "$device" "$seed" "$solve" > "$work/seed.csv"
      repeat "$work/seed.csv" "$device-$solve"
    done
  done
  for standard in 1991 2003; do
    /usr/bin/python3 "$here/steam_bench.py" generate "$seed" steam "$standard" iapws-if97 \
      > "$work/seed.csv"
    repeat "$work/seed.csv" "steam-$standard-bore"
  done
}

case $mode in
  callgrind | calls)
    binary=$(realpath "$1"); rows=${2-2000}
    patterns=("${@:3}")
    [ "$mode" = callgrind ] && patterns=('^(pow|__pow_finite)(@|$)' '^(exp|log|__exp_finite|__log_finite)(@|$)')
    indexes "$rows"
    # run INDEX: callgrind's total instructions and the calls of each pattern's functions.
    run() {
      valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$binary" batch -j 1 \
        -o /dev/null "$1" > /dev/null 2>&1 || true
      awk -v list="$(printf '%s\n' "${patterns[@]}")" '
        BEGIN { n = split(list, pattern, "\n") }
        /^(fn|cfn)=\(/ {
          id = $1; sub(/^c?fn=/, "", id); sub(/\).*/, ")", id)
          name = $0; sub(/^c?fn=\([0-9]+\) ?/, "", name)
          if (name != "") names[id] = name
          if ($0 ~ /^cfn=/) callee = names[id]
          next
        }
        /^calls=/ {
          for (i = 1; i <= n; i++) if (callee ~ pattern[i]) count[i] += substr($1, 7) + 0
        }
        /^(summary|totals):/ { total = $2 }
        END { printf "%d", total; for (i = 1; i <= n; i++) printf " %d", count[i]; print "" }
      ' "$work/cg.out"
    }
    head -n 1 "$work/${kinds[0]}.csv" > "$work/header.csv"
    read -r -a base < <(run "$work/header.csv")
    if [ "$mode" = callgrind ]; then
      printf '%-30s %8s %18s %10s %12s\n' kind rows instructions/row pow/row exp+log/row
    else
      printf '%-30s %8s %18s' kind rows instructions/row
      for ((i = 1; i <= ${#patterns[@]}; i++)); do printf ' %10s' "#$i/row"; done
      echo
    fi
    for kind in "${kinds[@]}"; do
      count=$(($(wc -l < "$work/$kind.csv") - 1))
      read -r -a totals < <(run "$work/$kind.csv")
      line=$(printf '%-30s %8d %18.0f' "$kind" "$count" \
        "$(awk -v t="${totals[0]}" -v b="${base[0]}" -v n="$count" 'BEGIN { print (t - b) / n }')")
      for ((i = 1; i < ${#totals[@]}; i++)); do
        line+=$(awk -v t="${totals[$i]}" -v b="${base[$i]}" -v n="$count" \
          'BEGIN { printf " %10.1f", (t - b) / n }')
      done
      echo "$line"
    done
    if [ "$mode" = calls ]; then
      for ((i = 0; i < ${#patterns[@]}; i++)); do echo "#$((i + 1)): ${patterns[$i]}"; done
    fi
    ;;
  evaluations)
    here_script=$(realpath "$0")
    patterns=(
      'ReaderHarrisGallagherPipe::c\(sizing::ReaderHarrisGallagherPipe::BetaTerms|readerHarrisGallagher\(double, double, double, sizing::TapSpacing\)'
      'stolzDischargeCoefficient\(sizing::TapType'
      'stolzDischargeCoefficient\(sizing::StolzBetaTerms'
      'stolzDischargeCoefficientNear\('
      'venaContractaAlpha\('
      'isa1932NozzleC\(|isa1932NozzleCWith\(|longRadiusNozzleC\(|longRadiusNozzleCWith\(|venturiNozzleC\(|venturiTubeC<|coneC\(|wedgeC\(|eccentricOrificeC\(|quarterCircleOrificeC\(|conicalEntranceC\('
      'ReaderHarrisGallagherPipe::cNear\(|isa1932NozzleCNear\(|venturiNozzleCNear\('
    )
    printf '%-30s %8s %10s %10s\n' kind rows C/row near-C/row
    # The Stolz equation's whole form calls its form of terms where that exists: count it once.
    bash "$here_script" calls "$1" "${2-2000}" "${patterns[@]}" | awk 'NR > 1 && !/^#/ {
      stolz = $6 > 0 ? $6 - $7 : $5
      printf "%-30s %8d %10.1f %10.1f\n", $1, $2, $4 + stolz + $8 + $9, $7 + $10
    }'
    ;;
  time)
    rows=$1; rounds=$2; shift 2
    binaries=(); for b in "$@"; do binaries+=("$(realpath "$b")"); done
    c++ -std=c++20 -O2 -o "$work/floor" "$here/split_format_floor.cpp"
    indexes "$rows"
    wall() {  # COMMAND...: its wall seconds and CPU seconds (user and system), input from $stdin
      local start=$EPOCHREALTIME cpu TIMEFORMAT='%3U %3S'
      # Rows with errors do not stop it; the program's standard error is dropped.
      cpu=$( { time "$@" < "${stdin:-/dev/null}" > /dev/null 2> /dev/null || [ $? = 1 ]; } 2>&1 )
      awk -v a="$start" -v b="$EPOCHREALTIME" -v cpu="$cpu" \
        'BEGIN { split(cpu, c, " "); printf "%.4f %.4f\n", b - a, c[1] + c[2] }'
    }
    declare -A best
    keep() {  # KEY SECONDS: the smaller of the two
      if [ -z "${best[$1]-}" ] || awk -v a="$2" -v b="${best[$1]}" 'BEGIN { exit !(a < b) }'; then
        best[$1]=$2
      fi
    }
    read -r -a formats <<< "${FORMATS:-csv}"
    jobs=${JOBS:-1}
    runpin=("${pin[@]}"); [ "$jobs" = 1 ] || runpin=()
    # Each run is a binary in a format: binary i, format f at index i * formats + f.
    runs=$(( ${#binaries[@]} * ${#formats[@]} ))
    for ((round = 1; round <= rounds; round++)); do
      for kind in "${kinds[@]}"; do
        for ((i = 0; i < runs; i++)); do
          binary=${binaries[$((i / ${#formats[@]}))]}; format=${formats[$((i % ${#formats[@]}))]}
          read -r seconds cpu < <(wall "${runpin[@]}" "$binary" batch -j "$jobs" \
            --format "$format" -o /dev/null "$work/$kind.csv")
          keep "$kind:$i" "$seconds"; keep "$kind:$i:cpu" "$cpu"
        done
        read -r seconds cpu < <(stdin=$work/$kind.csv wall "${pin[@]}" "$work/floor")
        keep "$kind:floor" "$seconds"
      done
    done
    printf '%-30s %9s' kind rows
    for ((i = 0; i < runs; i++)); do
      printf ' %12s' "#$((i / ${#formats[@]} + 1)) ${formats[$((i % ${#formats[@]}))]} rows/s"
    done
    printf ' %12s %s\n' "floor rows/s" "times the floor's time; CPU µs per row"
    for kind in "${kinds[@]}"; do
      line=$(printf '%-30s %9d' "$kind" "$rows")
      ratios=""; cpus=""
      for ((i = 0; i < runs; i++)); do
        line+=$(awk -v r="$rows" -v s="${best[$kind:$i]}" 'BEGIN { printf " %12.0f", r / s }')
        ratios+=$(awk -v s="${best[$kind:$i]}" -v f="${best[$kind:floor]}" 'BEGIN { printf " %.2f", s / f }')
        cpus+=$(awk -v r="$rows" -v c="${best[$kind:$i:cpu]}" 'BEGIN { printf " %.3f", c / r * 1e6 }')
      done
      line+=$(awk -v r="$rows" -v s="${best[$kind:floor]}" 'BEGIN { printf " %12.0f", r / s }')
      echo "$line $ratios;$cpus"
    done
    echo "(binaries: ${binaries[*]}; load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
    ;;
  compare)
    before=$(realpath "$1"); after=$(realpath "$2"); rows=${3-2000}
    indexes "$rows"
    printf '%-30s %8s %16s %26s\n' kind rows "figures changed" "largest relative change"
    for kind in "${kinds[@]}"; do
      "$before" batch -j 1 -o "$work/before.csv" "$work/$kind.csv" || [ $? = 1 ]
      "$after" batch -j 1 -o "$work/after.csv" "$work/$kind.csv" || [ $? = 1 ]
      /usr/bin/python3 - "$kind" "$rows" "$work/before.csv" "$work/after.csv" <<'PY'
import re, sys
kind, rows, a, b = sys.argv[1], int(sys.argv[2]), open(sys.argv[3]).read(), open(sys.argv[4]).read()
number = re.compile(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?")
ta, tb = number.split(a), number.split(b)
na, nb = number.findall(a), number.findall(b)
if ta != tb or len(na) != len(nb):
    print(f"{kind:30} {rows:8} {'text differs':>16}")
    sys.exit()
changed = [(abs(float(x) - float(y)) / max(abs(float(x)), abs(float(y))), x, y)
           for x, y in zip(na, nb) if x != y]
largest = max(changed) if changed else (0.0, "", "")
detail = f"{largest[0]:.2e} ({largest[1]} / {largest[2]})" if changed else "0"
print(f"{kind:30} {rows:8} {len(changed):16} {detail:>26}")
PY
    done
    ;;
  *)
    echo "usage: $0 callgrind BINARY [ROWS] | calls BINARY ROWS PATTERN... |" \
      "time ROWS ROUNDS BINARY... | compare BEFORE AFTER [ROWS]" >&2
    exit 2 ;;
esac
