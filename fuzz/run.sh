#!/usr/bin/env bash
# usage: fuzz/run.sh [SECONDS] [TARGET...]
# Builds the fuzz preset, replays every kept regression input, then fuzzes each target (all of
# them unless named: answer_fields real_field terminal_codec dialogue batch_rows batch_jobs render_wire) for SECONDS (default 60)
# from a copy of its committed seed corpus, so that the committed corpus does not grow.
# Exits non-zero on any finding: a crash, a failed check, a hang (10 s for one input), running
# out of memory or a leak. Findings are written to fuzz/findings/<target>/ (not committed);
# keep one as a regression by copying it to fuzz/regressions/<target>/. To replay inputs by
# hand: build/fuzz/fuzz/fuzz_<target> FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(answer_fields real_field terminal_codec dialogue batch_rows batch_jobs render_wire)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j8

declare -A max_len=([answer_fields]=256 [real_field]=64 [terminal_codec]=1024 [dialogue]=4096 [batch_rows]=4096 [batch_jobs]=4096 [render_wire]=8192)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
options=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
  binary=build/fuzz/fuzz/fuzz_$target
  [ -x "$binary" ] || { echo "no fuzz target $target" >&2; exit 2; }
  findings=fuzz/findings/$target
  mkdir -p "$findings"

  regressions=(fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "== $target: replaying ${#regressions[@]} regression inputs"
    if ! "$binary" "${options[@]}" -artifact_prefix="$findings/" "${regressions[@]}" \
        >"$work/$target.replay.log" 2>&1; then
      tail -40 "$work/$target.replay.log"
      failed+=("$target (regression)")
      continue
    fi
  fi

  echo "== $target: fuzzing for $seconds s"
  corpus=$work/corpus-$target
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  [ -e "${regressions[0]}" ] && cp "${regressions[@]}" "$corpus"/
  if ! "$binary" "${options[@]}" -max_len="${max_len[$target]}" -max_total_time="$seconds" \
      -artifact_prefix="$findings/" "$corpus" >"$work/$target.log" 2>&1; then
    tail -60 "$work/$target.log"
    echo "finding(s) in $findings/:" && ls "$findings"
    failed+=("$target")
    continue
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$work/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing clean: ${targets[*]}"
