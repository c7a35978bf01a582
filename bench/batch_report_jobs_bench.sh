#!/usr/bin/env bash
# usage: bench/batch_report_jobs_bench.sh BINARY [ROWS] [ROUNDS]
# `orifice batch --report DIR` on several cores: the data sheets (--report-format datasheet) of
# ROWS rows (default 2000) like those of the data sheets' test fixture (tests/e2e/datasheet:
# 1991 and 2003, liquid and gas, bore, flow and dp, steam, a nozzle, one row in seven failing,
# each TAG made unique), and the dialogue's reports as PDFs (--report-format pdf) of ROWS 1991
# liquid bore rows (bore_index.sh). Each is run at -j 1 on one core, at -j 4 on four cores
# (taskset) and at -j N on every core (N of them), the runs of every kind interleaved round by
# round (default 3 rounds), SOURCE_DATE_EPOCH set; the median round of each is printed: files
# per second (wall), CPU seconds and CPU milliseconds per file (the renderer processes' CPU
# included: they are reaped before the run ends), and the ratios against -j 1. Then one more run
# of each, untimed, for its memory: the program's peak resident set, and the peak, sampled every
# 50 ms, of the proportional set size of the program and its renderer processes together (pages
# they share counted once).
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
rows=${2:-2000}; rounds=${3:-3}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
. "$here/bore_index.sh"
cores=$(nproc)
# The fixture's rows again and again, each TAG with its own number.
awk -F, -v n="$rows" -v OFS=, 'NR == 1 { print; next } { row[++k] = $0 }
  END { for (i = 0; i < n; i++) { $0 = row[i % k + 1]; $1 = $1 "-" i; print } }' \
  "$here/../tests/e2e/datasheet/index.csv" > "$work/sheets.csv"
generate "$rows" "$work/bore.csv"
echo "cores: $cores; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# run KIND JOBS CPUS: one run; appends "wall cpu files" to $work/KIND-JOBS.
run() {
  local kind=$1 jobs=$2 cpus=$3 index=$work/sheets.csv format=datasheet
  [ "$kind" = pdf ] && { index=$work/bore.csv; format=pdf; }
  rm -rf "$work/reports"
  SOURCE_DATE_EPOCH=1700000000 /usr/bin/time -f '%e %U %S' -o "$work/time" taskset -c "$cpus" \
    "$binary" batch -j "$jobs" --report "$work/reports" --report-format "$format" \
    -o /dev/null "$index" 2> /dev/null || [ $? = 1 ]  # the failing rows
  read -r wall user system < <(tail -1 "$work/time")
  echo "$wall $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }') $(ls "$work/reports" | wc -l)" \
    >> "$work/$kind-$jobs"
}
# memory KIND JOBS CPUS: one run, untimed; prints "peak-rss-MB peak-pss-MB".
memory() {
  local kind=$1 jobs=$2 cpus=$3 index=$work/sheets.csv format=datasheet peak=0 sum program
  [ "$kind" = pdf ] && { index=$work/bore.csv; format=pdf; }
  rm -rf "$work/reports"
  SOURCE_DATE_EPOCH=1700000000 /usr/bin/time -f '%M' -o "$work/rss" taskset -c "$cpus" \
    "$binary" batch -j "$jobs" --report "$work/reports" --report-format "$format" \
    -o /dev/null "$index" 2> /dev/null & local timer=$!
  while kill -0 "$timer" 2> /dev/null; do
    for program in $(cat /proc/"$timer"/task/*/children 2> /dev/null); do
      sum=$(for p in "$program" $(cat /proc/"$program"/task/*/children 2> /dev/null); do
              cat /proc/"$p"/smaps_rollup 2> /dev/null || true  # one that has just ended
            done | awk '/^Pss:/ { s += $2 } END { print s + 0 }')
      if [ "$sum" -gt "$peak" ]; then peak=$sum; fi
    done
    sleep 0.05
  done
  wait "$timer" || true
  echo "$(awk -v k="$(tail -1 "$work/rss")" 'BEGIN { print k / 1024 }') $((peak / 1024))"
}
for ((round = 1; round <= rounds; round++)); do
  for kind in datasheet pdf; do
    run "$kind" 1 0
    run "$kind" 4 0-3
    run "$kind" "$cores" "0-$((cores - 1))"
  done
done
printf '\n%-10s %6s %7s %9s %8s %9s %11s %13s\n' report jobs files files/s cpu-s "cpu ms" "rate / -j1" "cpu ms / -j1"
for kind in datasheet pdf; do
  base_rate=""; base_cpu=""
  for jobs in 1 4 "$cores"; do
    # The round of median wall time.
    read -r wall cpu files < <(sort -g "$work/$kind-$jobs" | sed -n "$(((rounds + 1) / 2))p")
    rate=$(awk -v f="$files" -v w="$wall" 'BEGIN { print f / w }')
    ms=$(awk -v f="$files" -v c="$cpu" 'BEGIN { print c * 1000 / f }')
    [ -n "$base_rate" ] || { base_rate=$rate; base_cpu=$ms; }
    awk -v k="$kind" -v j="$jobs" -v f="$files" -v r="$rate" -v c="$cpu" -v m="$ms" \
        -v br="$base_rate" -v bc="$base_cpu" \
      'BEGIN { printf "%-10s %6d %7d %9.0f %8.2f %9.2f %11.2f %13.2f\n", k, j, f, r, c, m, r / br, m / bc }'
  done
done
echo "(median of $rounds interleaved rounds; -j 1 on core 0, -j 4 on cores 0-3, -j $cores on all)"
printf '\n%-10s %6s %18s %24s\n' report jobs "peak RSS MB" "peak PSS MB, renderers in"
for kind in datasheet pdf; do
  for jobs in 1 4 "$cores"; do
    case $jobs in 1) cpus=0 ;; 4) cpus=0-3 ;; *) cpus=0-$((cores - 1)) ;; esac
    read -r rss pss < <(memory "$kind" "$jobs" "$cpus")
    printf '%-10s %6d %18.0f %24d\n' "$kind" "$jobs" "$rss" "$pss"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
