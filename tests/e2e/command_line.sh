#!/usr/bin/env bash
# usage: command_line.sh BINARY EXPECTED_DIR VERSION
# The options: exact bytes of standard output and standard error and the exit status of each
# call, and that none of them starts the dialogue (standard input is never read).
set -uo pipefail
binary=$(realpath "$1"); expected=$(realpath "$2"); version=$3
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

# expect NAME STATUS STDOUT_FILE STDERR_TEXT -- ARGS...
expect() {
  local name=$1 status=$2 out=$3 err=$4; shift 5
  # A here-string, not a pipe: under pipefail a pipe would report printf's SIGPIPE when the
  # program exits without reading.
  "$binary" "$@" <<< 2 > "$work/out" 2> "$work/err"
  local rc=$?
  [ "$rc" = "$status" ] || { echo "$name: exit status $rc, expected $status"; fail=1; }
  cmp -s "$out" "$work/out" || { echo "$name: standard output differs"; diff "$out" "$work/out" | head; fail=1; }
  [ "$(cat "$work/err")" = "$err" ] || { echo "$name: standard error: $(cat "$work/err")"; fail=1; }
}

printf 'orifice %s\n' "$version" > "$work/version"
hint="Try 'orifice --help' for more information."
expect help 0 "$expected/help.txt" "" -- --help
expect h 0 "$expected/help.txt" "" -- -h
expect version 0 "$work/version" "" -- --version
expect option 2 /dev/null "orifice: unrecognized option '--print'
$hint" -- --print
expect operand 2 /dev/null "orifice: unexpected argument 'case.txt'
$hint" -- case.txt
expect double-dash 2 /dev/null "orifice: unexpected argument '--'
$hint" -- --

"$binary" --help > /dev/full 2> "$work/err"; rc=$?
[ "$rc" = 1 ] || { echo "help to /dev/full: exit status $rc"; fail=1; }
[ "$(cat "$work/err")" = "orifice: write error: No space left on device" ] ||
  { echo "help to /dev/full: $(cat "$work/err")"; fail=1; }
exit $fail
