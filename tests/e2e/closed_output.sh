#!/usr/bin/env bash
# usage: closed_output.sh BINARY ANSWER_FILE
# Standard output closed, and a reader that goes away early: the program must report the
# console write error on standard error and end with exit status 1, neither dying by SIGPIPE
# nor hanging. A standard stream closed at start stays closed for the program although its
# number is held (on /dev/null): a closed standard input is the end of the input, as an empty
# one, and a closed standard error changes nothing on the screen.
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
printf '\r\nrun-time error F6422: WRITE(CON)\r\n- device took no data\r\n' > "$work/expected"
fail=0

LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" >&- 2> "$work/closed"
status=$?
if [ $status != 1 ] || ! cmp -s "$work/closed" "$work/expected"; then
  echo "closed standard output: status $status"; od -c "$work/closed" | head; fail=1
fi

# The reader takes 100 bytes and leaves. Forty cases write far more than a pipe holds, so the
# program meets the closed pipe whatever the timing.
head -n -1 "$answers" > "$work/one"; echo 2 >> "$work/one"
for _ in $(seq 40); do cat "$work/one"; done > "$work/many"
( LC_ALL=C.UTF-8 timeout 10 "$binary" < "$work/many" 2> "$work/early"; echo $? > "$work/status" ) \
  | head -c 100 > /dev/null
status=$(cat "$work/status")
if [ "$status" != 1 ] || ! cmp -s "$work/early" "$work/expected"; then
  echo "reader gone early: status $status"; od -c "$work/early" | head; fail=1
fi

# /dev/full refuses every write with ENOSPC: the device took no data.
LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" > /dev/full 2> "$work/full"
status=$?
if [ $status != 1 ] || ! cmp -s "$work/full" "$work/expected"; then
  echo "full device: status $status"; od -c "$work/full" | head; fail=1
fi
LC_ALL=C.UTF-8 timeout 10 "$binary" < /dev/null > "$work/empty" 2> "$work/empty-errors"
expected=$?
LC_ALL=C.UTF-8 timeout 10 "$binary" <&- > "$work/no-input" 2> "$work/no-input-errors"
status=$?
if [ $status != $expected ] || ! cmp -s "$work/empty" "$work/no-input" ||
   ! cmp -s "$work/empty-errors" "$work/no-input-errors"; then
  echo "closed standard input: status $status, expected $expected"; fail=1
fi

LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" > "$work/screens"
expected=$?
LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" > "$work/screens-no-errors" 2>&-
status=$?
if [ $status != $expected ] || ! cmp -s "$work/screens" "$work/screens-no-errors"; then
  echo "closed standard error: status $status, expected $expected"; fail=1
fi
exit $fail
