#!/usr/bin/env bash
# usage: install_line.sh README .ci/run
# Every package of the README's install line is in the package list that CI installs, so that
# CI builds and tests on what the install line gives a fresh machine.
set -uo pipefail
readme=$1; ci=$2
line=$(grep -E '^sudo apt-get install -y ' "$readme")
[ "$(printf '%s\n' "$line" | wc -l)" = 1 ] && [ -n "$line" ] ||
  { echo "the README has no single 'sudo apt-get install -y' line"; exit 1; }
listed=$(sed -n '/^packages=(/,/^)/p' "$ci" | sed -e 's/#.*//' -e 's/packages=(//' -e 's/)//' |
  tr -s ' ' '\n')
fail=0
for p in ${line#*install -y }; do
  # A here-string, not a pipe: grep -q stops at the first match, and under pipefail the writer's
  # broken pipe would count as a failure.
  grep -qxF -- "$p" <<< "$listed" || { echo "$p is on the install line, not in $ci"; fail=1; }
done
exit $fail
