#!/usr/bin/env bash
# usage: nonblocking_streams.sh BINARY ANSWER_FILE NO_POLL_LIBRARY
# Standard input and standard output inherited with O_NONBLOCK: a writer that gives the answers
# slowly, and a reader that takes the screens slowly, change nothing; the program waits for its
# streams instead of taking "not now" for the end of input or a write error. When that wait
# itself fails (NO_POLL_LIBRARY preloaded), it is the end of input or the write error.
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2"); no_poll=$(realpath "$3")
# A sanitizer runtime would insist on being loaded first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

# nonblocking FD COMMAND...: runs COMMAND with O_NONBLOCK set on the open file of descriptor FD.
nonblocking() {
  perl -MFcntl -e '
    my $fd = shift; open(my $fh, "+<&=", $fd) or die "fd $fd: $!";
    fcntl($fh, F_SETFL, fcntl($fh, F_GETFL, 0) | O_NONBLOCK) or die "fcntl: $!";
    exec { $ARGV[0] } @ARGV or die "exec: $!";' "$@"
}
slowly() { while IFS= read -r line; do sleep 0.01; printf '%s\n' "$line"; done < "$1"; }
check() {  # NAME STATUS EXPECTED_STATUS EXPECTED_FILE ACTUAL_FILE
  if [ "$2" != "$3" ] || ! cmp -s "$4" "$5"; then
    echo "$1: exit status $2, expected $3"; cmp "$4" "$5"; head -c 300 "$work/stderr"; fail=1
  fi
}

LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" > "$work/reference"
expected=$?

# The answers come a line at a time through a pipe whose reading end does not block.
slowly "$answers" | LC_ALL=C.UTF-8 nonblocking 0 timeout 20 "$binary" > "$work/out" 2> "$work/stderr"
check "slow writer on a non-blocking standard input" "${PIPESTATUS[1]}" $expected "$work/reference" "$work/out"

# Forty cases write some 260 KB into a pipe whose writing end does not block; the reader waits
# before it takes anything, so the pipe fills up.
head -n -1 "$answers" > "$work/one"; echo 2 >> "$work/one"
{ for _ in $(seq 39); do cat "$work/one"; done; cat "$answers"; } > "$work/many"
LC_ALL=C.UTF-8 timeout 10 "$binary" < "$work/many" > "$work/reference-many"
expected=$?
LC_ALL=C.UTF-8 nonblocking 1 timeout 20 "$binary" < "$work/many" 2> "$work/stderr" |
  { sleep 0.5; cat; } > "$work/out"
check "slow reader on a non-blocking standard output" "${PIPESTATUS[0]}" $expected "$work/reference-many" "$work/out"

# No waiting possible: the slow writer's answers end at the first prompt; the slow reader's
# screens end in a write error, both reported at once instead of retried for ever.
slowly "$answers" | LC_ALL=C.UTF-8 LD_PRELOAD="$no_poll" nonblocking 0 timeout 20 "$binary" > /dev/null 2> "$work/stderr"
status=${PIPESTATUS[1]}
[ "$status" = 1 ] && grep -q 'F6501' "$work/stderr" ||
  { echo "poll fails on standard input: exit status $status"; head -c 300 "$work/stderr"; fail=1; }
LC_ALL=C.UTF-8 LD_PRELOAD="$no_poll" nonblocking 1 timeout 20 "$binary" < "$work/many" 2> "$work/stderr" |
  { sleep 0.5; cat > /dev/null; }
status=${PIPESTATUS[0]}
[ "$status" = 1 ] && grep -q 'F6422: WRITE(CON)' "$work/stderr" ||
  { echo "poll fails on standard output: exit status $status"; head -c 300 "$work/stderr"; fail=1; }
exit $fail
