#!/usr/bin/env bash
# usage: file_size_limit.sh BINARY ANSWER_FILE
# Standard output into a file under a file-size limit (RLIMIT_FSIZE), which cuts a write short:
# the program writes what the file takes, then reports the write error and ends with exit
# status 1, whether the limit falls in the middle of the run or in its very last write, and
# whether it inherits SIGXFSZ with its default action or ignored.
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
printf '\r\nrun-time error F6422: WRITE(CON)\r\n- device took no data\r\n' > "$work/expected-stderr"
fail=0

LC_ALL=C.UTF-8 timeout 10 "$binary" < "$answers" > "$work/reference"
size=$(stat -c %s "$work/reference")

for limit in $((size - 10)) $((size / 2)) 1; do
  for xfsz in default ignored; do
    name="limit $limit of $size bytes, SIGXFSZ $xfsz"
    rm -f "$work/out"
    # Standard error goes through a pipe: the limit holds for every file the program writes.
    (
      [ $xfsz = ignored ] && trap '' XFSZ
      exec env LC_ALL=C.UTF-8 prlimit --fsize=$limit timeout 10 "$binary" < "$answers" \
        2>&1 > "$work/out"
    ) | cat > "$work/stderr"
    status=${PIPESTATUS[0]}
    head -c $limit "$work/reference" > "$work/expected-out"
    [ $status = 1 ] || { echo "$name: exit status $status"; fail=1; }
    cmp -s "$work/expected-out" "$work/out" || { echo "$name: the screen file differs"; fail=1; }
    cmp -s "$work/expected-stderr" "$work/stderr" ||
      { echo "$name: standard error:"; od -c "$work/stderr" | head -5; fail=1; }
  done
done
exit $fail
