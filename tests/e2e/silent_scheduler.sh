#!/usr/bin/env bash
# usage: silent_scheduler.sh BINARY SCHEDULER CASE_DIR INDEX
# A CUPS scheduler that accepts connections and never answers (SCHEDULER, on a unix socket),
# with the time limit of the question cut to 300 ms (ORIFICE_SCHEDULER_TIMEOUT_MS):
# (libcups waits a second before the limit is looked at: each question takes about a second.)
# - `orifice batch --print INDEX` asks it once for the run, says so once on standard error,
#   and every report goes to lp as raw bytes; exit status 0;
# - the dialogue on CASE_DIR/input asks before each report, says so once, and lp gets exactly
#   the jobs CASE_DIR/job-N.prn; the screen is CASE_DIR/stdout.
set -uo pipefail
binary=$(realpath "$1"); scheduler=$(realpath "$2"); case_dir=$(realpath "$3"); index=$(realpath "$4")
here=$(dirname "$(realpath "$0")")
. "$here/compare_run.sh"
work=$(mktemp -d)
mkdir -p "$work/bin"
cp "$here/fake-lp" "$work/bin/lp"
socket=$work/scheduler.sock
coproc silent { "$scheduler" "$socket" "$work/connections"; }
trap 'exec {silent[1]}>&-; wait; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.05; done

run() {  # NAME ARGUMENTS...: sets status; stdin from $input
  local name=$1; shift
  rm -rf "$work/lp"; mkdir -p "$work/lp"
  before=$(cat "$work/connections" 2>/dev/null || echo 0)
  env -i ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} PATH="$work/bin:/usr/bin:/bin" FAKE_LP_DIR="$work/lp" LC_ALL=C.UTF-8 HOME="$work" \
    CUPS_SERVER="$socket" ORIFICE_SCHEDULER_TIMEOUT_MS=300 \
    "$binary" "$@" < "$input" > "$work/stdout" 2> "$work/stderr"
  status=$?
  asked=$(($(cat "$work/connections" 2>/dev/null || echo 0) - before))
  printf 'orifice: the CUPS scheduler %s did not answer within 300 ms: the reports are sent as raw bytes\n' \
    "$socket" > "$work/expected-stderr"
  check "$work/expected-stderr" "$work/stderr" "$name: standard error"
  [ "$status" = 0 ] || { echo "$name: exit status $status"; fail=1; }
}

input=/dev/null
run batch batch --print "$index"
[ "$asked" = 1 ] || { echo "batch: asked $asked times"; fail=1; }
rows=$(($(wc -l < "$index") - 1))
[ "$(ls "$work/lp" | grep -c '\.data$')" = "$rows" ] || { echo "batch: jobs [$(ls "$work/lp")]"; fail=1; }
for j in "$work"/lp/*.data; do
  head -c 5 "$j" | grep -q '%PDF' && { echo "batch: $j is a PDF"; fail=1; }
done

input=$case_dir/input
run dialogue
check "$case_dir/stdout" "$work/stdout" "dialogue: standard output"
jobs=$(cd "$case_dir" && ls job-*.prn | sort -V)
[ "$asked" = "$(echo $jobs | wc -w)" ] || { echo "dialogue: asked $asked times for [$jobs]"; fail=1; }
n=0
for j in $jobs; do
  n=$((n + 1))
  check "$case_dir/$j" "$work/lp/job-$n.data" "dialogue: print job $n"
done
exit $fail
