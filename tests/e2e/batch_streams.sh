#!/usr/bin/env bash
# usage: batch_streams.sh BINARY INDEX NO_POLL_LIBRARY
# `orifice batch` on standard streams that are not plain: a standard input inherited with
# O_NONBLOCK from a writer that gives the index slowly changes nothing (the reader waits; when
# that wait itself fails, NO_POLL_LIBRARY preloaded, it is a read error); a standard stream
# closed at start stays closed for the program (the same errors and exit status as ever), and
# no file the program opens takes its number: with standard error closed, the output file holds
# the output and nothing else. INDEX has failing rows (exit status 1).
set -uo pipefail
binary=$(realpath "$1"); index=$(realpath "$2"); no_poll=$(realpath "$3")
# A sanitizer runtime would insist on being loaded first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

# nonblocking FD COMMAND...: runs COMMAND with O_NONBLOCK set on the open file of descriptor FD.
nonblocking() {
  perl -MFcntl -e '
    my $fd = shift; open(my $fh, "+<&=", $fd) or die "fd $fd: $!";
    fcntl($fh, F_SETFL, fcntl($fh, F_GETFL, 0) | O_NONBLOCK) or die "fcntl: $!";
    exec { $ARGV[0] } @ARGV or die "exec: $!";' "$@"
}
slowly() { sleep 0.3; while IFS= read -r line; do sleep 0.01; printf '%s\n' "$line"; done < "$1"; }
expect() {  # NAME STATUS EXPECTED_STATUS FILE EXPECTED_FILE
  if [ "$2" != "$3" ] || ! cmp -s "$4" "$5"; then
    echo "$1: exit status $2, expected $3"; diff "$5" "$4" | head -5; fail=1
  fi
}

LC_ALL=C.UTF-8 timeout 10 "$binary" batch < "$index" > reference 2> reference-errors
expected=$?
[ "$expected" = 1 ] || { echo "the index must have failing rows: status $expected"; exit 1; }

slowly "$index" | LC_ALL=C.UTF-8 nonblocking 0 timeout 20 "$binary" batch > out 2> errors
expect "slow writer on a non-blocking standard input" "${PIPESTATUS[1]}" 1 out reference
expect "slow writer on a non-blocking standard input, standard error" 1 1 errors reference-errors

printf 'orifice: standard input: cannot read: Cannot allocate memory\n' > expected
slowly "$index" | LC_ALL=C.UTF-8 LD_PRELOAD="$no_poll" nonblocking 0 timeout 20 "$binary" batch \
  > out 2> errors
expect "poll fails on standard input" "${PIPESTATUS[1]}" 2 errors expected

printf 'orifice: standard input: cannot read: Bad file descriptor\n' > expected
LC_ALL=C.UTF-8 timeout 10 "$binary" batch <&- > out 2> errors
expect "standard input closed" $? 2 errors expected

printf 'orifice: standard output: write error: Bad file descriptor\n' > expected
LC_ALL=C.UTF-8 timeout 10 "$binary" batch < "$index" >&- 2> errors
expect "standard output closed" $? 1 errors expected

LC_ALL=C.UTF-8 timeout 10 "$binary" batch -o out.csv < "$index" 2>&-
expect "standard error closed, the output in a file" $? 1 out.csv reference
exit $fail
