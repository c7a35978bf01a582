#!/usr/bin/env bash
# usage: valgrind_case.sh BINARY CASE_DIR
# A full case with printing under valgrind memcheck: no error and no leak.
set -uo pipefail
binary=$(realpath "$1"); case_dir=$(realpath "$2")
command -v valgrind > /dev/null || { echo "valgrind is not installed"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/lp"
cp "$(dirname "$(realpath "$0")")/fake-lp" "$work/bin/lp"
env -i PATH="$work/bin:/usr/bin:/bin" FAKE_LP_DIR="$work/lp" LC_ALL=C.UTF-8 \
  CUPS_SERVER="$work/no-scheduler.sock" HOME="$work" \
  valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
  "$binary" < "$case_dir/input" > /dev/null 2> "$work/valgrind"
status=$?
if [ $status != 0 ]; then echo "status $status"; cat "$work/valgrind"; exit 1; fi
[ -s "$work/lp/job-1.data" ] || { echo "nothing was printed"; exit 1; }
