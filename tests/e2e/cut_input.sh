#!/usr/bin/env bash
# usage: cut_input.sh BINARY ANSWER_FILE
# Cuts a complete answer file after each of its lines in turn: every run must end with exit
# status 1 and exactly the end-of-input report on standard error.
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/lp"
cp "$(dirname "$(realpath "$0")")/fake-lp" "$work/bin/lp"
printf '\r\nrun-time error F6501: READ(CON)\r\n- end of input\r\n' > "$work/expected"
lines=$(wc -l < "$answers")
fail=0
for ((n = 0; n < lines; n++)); do
  head -n "$n" "$answers" > "$work/input"
  env -i PATH="$work/bin:/usr/bin:/bin" FAKE_LP_DIR="$work/lp" LC_ALL=C.UTF-8 \
  CUPS_SERVER="$work/no-scheduler.sock" HOME="$work" \
    timeout 10 "$binary" < "$work/input" > /dev/null 2> "$work/stderr"
  status=$?
  if [ "$status" != 1 ] || ! cmp -s "$work/stderr" "$work/expected"; then
    echo "cut after $n lines: status $status, standard error:"; od -c "$work/stderr" | head; fail=1
  fi
done
echo "$lines cuts checked"
exit $fail
