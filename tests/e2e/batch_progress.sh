#!/usr/bin/env bash
# usage: batch_progress.sh BINARY INDEX
# `orifice batch` with standard error on a terminal (tmux): once a run has taken a second, a
# progress line (rows done, rows per second, failed so far) shows in place; it is gone at the end,
# where the summary stands alone. The index comes through a pipe, its last rows after a pause,
# so the run takes long enough whatever the machine. INDEX has failing rows.
set -euo pipefail
binary=$(realpath "$1"); index=$(realpath "$2")
. "$(dirname "$(realpath "$0")")/tmux_terminal.sh"
start_terminal batch-progress '
  cd "$0"
  { head -n 3 "$2"; sleep 1.5; tail -n +4 "$2"; sleep 3; } | "$1" batch -o out.csv
  echo "exit status $?"; sleep 30' "$binary" "$index"
wait_for "2 rows, 1 rows/s, 1 failed"
wait_for "exit status 1"
if screen | grep -q "rows/s"; then
  echo "the progress line was not cleared:"; screen; exit 1
fi
screen | grep -q "^orifice: standard input: .* rows failed (lines 3," ||
  { echo "no summary:"; screen; exit 1; }
