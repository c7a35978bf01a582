#!/usr/bin/env bash
# usage: sigchld_ignored.sh BINARY CASES_DIR
# The program started with SIGCHLD ignored (a shell or service manager may pass it on so) still
# waits for lp and the pause commands: the cases print and end exactly as they do otherwise,
# and a PDF job given to an lp that exits without reading it is a
# WRITE(PRN) report naming the unread bytes.
set -uo pipefail
binary=$(realpath "$1"); cases=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

# The wrapper ignores SIGCHLD and then becomes the program (an exec keeps ignored signals).
cat > "$work/orifice" <<WRAPPER
#!/bin/sh
exec /usr/bin/perl -e '\$SIG{CHLD} = "IGNORE"; exec { \$ARGV[0] } @ARGV or die "exec: \$!"' "$binary" "\$@"
WRAPPER
chmod +x "$work/orifice"

for name in two-printed-reports lp-exits-unread lp-fails case-a-screen; do
  timeout 30 bash "$here/run_case.sh" "$work/orifice" "$cases/$name" || { echo "$name: differs with SIGCHLD ignored"; fail=1; }
done

if [ -n "$(fc-list IPAGothic 2>/dev/null)" ]; then
  mkdir -p "$work/bin" "$work/lp"
  cp "$here/fake-lp" "$work/bin/lp"
  env -i ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} PATH="$work/bin:/usr/bin:/bin" HOME="$work" LC_ALL=C.UTF-8 \
    FAKE_LP_DIR="$work/lp" FAKE_LP_MODE=ignore ORIFICE_PRINT_FORMAT=pdf CUPS_SERVER="$work/no-scheduler.sock" \
    timeout 30 "$work/orifice" < "$cases/case-a-print/input" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ "$status" = 1 ] && grep -q '^- device took no data: lp exited without reading [0-9]* of the [0-9]* bytes of the print job' "$work/stderr" ||
    { echo "unread PDF job: exit status $status, standard error:"; cat "$work/stderr"; fail=1; }
elif [ "${CI-}" = true ]; then
  echo "needs fonts-ipafont-gothic"; fail=1
fi
exit $fail
