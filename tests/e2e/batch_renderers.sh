#!/usr/bin/env bash
# usage: batch_renderers.sh BINARY
# The renderer processes of `orifice batch --report DIR` with several jobs (each job but the
# first renders in a process of its own, "orifice-render"): one killed in the middle of a run
# fails the report it was making, and that row alone, which says why ("report NAME not written:
# the renderer stopped: killed by SIGKILL"), while the run goes on and every other report has
# the bytes of a run at -j 1; no process of a run is left once it has ended, nor once it has
# been killed (its renderers end with it); and a run of one report starts no process. Every
# process of a run is found by a mark in its environment, which its renderers inherit. Needs
# DejaVu Sans and IPAGothic (skipped without them, exit 77, except in CI); the check of a run
# of one report needs strace (skipped without it).
set -uo pipefail
binary=$(realpath "$1"); here=$(dirname "$(realpath "$0")")
if [ -z "$(fc-list IPAGothic 2>/dev/null)" ] || [ -z "$(fc-list 'DejaVu Sans' 2>/dev/null)" ]; then
  echo "needs fonts-dejavu-core and fonts-ipafont-gothic"
  [ "${CI-}" = true ] && exit 1
  exit 77
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
sanitizers=(${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${TSAN_OPTIONS:+TSAN_OPTIONS="$TSAN_OPTIONS"})
mark=ORIFICE_RENDERERS_TEST=$$-$RANDOM

# The fixture's rows again and again, each TAG its own: one row in seven fails.
awk -F, -v OFS=, 'NR == 1 { print; next } { row[++k] = $0 }
  END { for (i = 0; i < 700; i++) { $0 = row[i % k + 1]; $1 = $1 "-" i; print } }' \
  "$here/datasheet/index.csv" > "$work/many.csv"
# run FOLDER JOBS: the data sheets of many.csv into $work/FOLDER, the output into FOLDER.csv;
# start FOLDER JOBS: the same in the background, the program's process id in $runner.
run() {
  env -i "${sanitizers[@]}" "$mark" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 \
    SOURCE_DATE_EPOCH=1700000000 "$binary" batch --jobs "$2" --report "$work/$1" \
    --report-format datasheet -o "$work/$1.csv" "$work/many.csv" 2> "$work/$1.err"
}
start() {
  env -i "${sanitizers[@]}" "$mark" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 \
    SOURCE_DATE_EPOCH=1700000000 "$binary" batch --jobs "$2" --report "$work/$1" \
    --report-format datasheet -o "$work/$1.csv" "$work/many.csv" 2> "$work/$1.err" &
  runner=$!
}
# The processes that carry the mark (a zombie has no environment left to carry it).
marked() {
  grep -lsa -- "$mark" /proc/[0-9]*/environ | cut -d/ -f3 | grep -vx "$$" || true
}
# renderersOf PID COUNT: its children named orifice-render once there are COUNT of them (10 s at
# most: then those there are).
renderersOf() {
  local k child found
  for ((k = 0; k < 1000; k++)); do
    found=
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
      [ "$(cat /proc/"$child"/comm 2>/dev/null)" = orifice-render ] && found+=" $child"
    done
    [ "$(wc -w <<< "$found")" -ge "$2" ] && break
    sleep 0.01
  done
  echo $found
}
# endsWithin10s PID...: whether every one of them has gone (or is a zombie) within 10 s.
endsWithin10s() {
  local k pid left
  for ((k = 0; k < 1000; k++)); do
    left=
    for pid; do
      [ -e /proc/"$pid" ] && [ "$(awk '{ print $3 }' /proc/"$pid"/stat 2>/dev/null)" != Z ] &&
        left=1
    done
    [ -z "$left" ] && return 0
    sleep 0.01
  done
  return 1
}

run one 1 || [ $? = 1 ]

# A renderer killed while the run goes on.
start killed 4
renderers=$(renderersOf "$runner" 3)
[ -n "$renderers" ] || { echo "no renderer process at -j 4"; fail=1; }
[ "$(wc -w <<< "$renderers")" = 3 ] || { echo "renderers at -j 4: [$renderers], not three"; fail=1; }
victim=${renderers%% *}
[ -n "$victim" ] && kill -KILL "$victim"
wait "$runner"; status=$?
[ "$status" = 1 ] || { echo "killed renderer: exit status $status, not 1"; fail=1; }
stopped=$(grep -c 'the renderer stopped: killed by SIGKILL' "$work/killed.csv")
[ "$stopped" = 1 ] || { echo "killed renderer: $stopped rows say it stopped, not one"; fail=1; }
grep -q '101 of 700 rows failed' "$work/killed.err" ||
  { echo "killed renderer: standard error:"; cat "$work/killed.err"; fail=1; }
lost=$(grep -o 'report [^ ]* not written: the renderer stopped: killed by SIGKILL' \
  "$work/killed.csv" | cut -d' ' -f2)
[ -n "$lost" ] && [ -f "$work/one/$lost" ] && [ ! -e "$work/killed/$lost" ] ||
  { echo "killed renderer: the failed report [$lost] is not the one missing"; fail=1; }
# Every other report as -j 1 made it, and the other rows' output the same.
[ "$(cd "$work/one" && ls | grep -vx -- "$lost")" = "$(cd "$work/killed" && ls)" ] ||
  { echo "killed renderer: not every other report was written"; fail=1; }
for file in $(cd "$work/killed" && ls); do
  cmp -s "$work/one/$file" "$work/killed/$file" || { echo "killed renderer: $file differs"; fail=1; }
done
tag=${lost#*-}; tag=${tag%.pdf}
[ "$(grep -v -- "^$tag," "$work/one.csv")" = "$(grep -v -- "^$tag," "$work/killed.csv")" ] ||
  { echo "killed renderer: other rows of the output differ"; fail=1; }
[ -z "$(marked)" ] || { echo "processes left after the run: $(marked)"; fail=1; }

# A run killed: its renderers end with it.
start parent-killed 4
renderers=$(renderersOf "$runner" 3)
[ -n "$renderers" ] || { echo "no renderer process at -j 4"; fail=1; }
kill -KILL "$runner"; wait "$runner" 2> /dev/null
# shellcheck disable=SC2086
endsWithin10s $renderers || { echo "renderers left after their run was killed: $(marked)"; fail=1; }

# A run of one report: one job, no process started (no fork, only threads).
head -2 "$work/many.csv" > "$work/single.csv"
if command -v strace > /dev/null; then
  # LeakSanitizer's tracer is a process of its own and cannot run under strace: left out here.
  env -i "$mark" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -o "$work/trace" \
    -e trace=fork,vfork,clone,clone3 "$binary" batch --jobs 15 --report "$work/single" \
    --report-format datasheet -o "$work/single.csv.out" "$work/single.csv" 2> /dev/null ||
    { echo "one report: exit status $?"; fail=1; }
  [ -f "$work/single/000001-FT-101-0.pdf" ] || { echo "one report: no report"; fail=1; }
  ! grep -E 'fork|clone' "$work/trace" | grep -vq CLONE_THREAD ||
    { echo "one report: a process was started"; grep -E 'fork|clone' "$work/trace"; fail=1; }
else
  echo "(strace not installed: the run of one report is not checked)"
fi
[ -z "$(marked)" ] || { echo "processes left at the end: $(marked)"; fail=1; }
exit $fail
