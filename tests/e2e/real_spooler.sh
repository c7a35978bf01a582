#!/usr/bin/env bash
# usage: real_spooler.sh BINARY CASE_DIR
# Prints CASE_DIR/input through the real lp into a throw-away CUPS scheduler (its own folder, a
# unix socket, one raw queue named by LPDEST whose backend captures each job) and checks that
# the bytes that reach the backend are exactly CASE_DIR/job-N.prn. Needs root, cups-daemon and
# cups-client; without them it is skipped (exit 77), except in CI, where it fails.
set -uo pipefail
binary=$(realpath "$1"); case_dir=$(realpath "$2")
if [ "$(id -u)" != 0 ] || ! command -v /usr/sbin/cupsd lpadmin lp lpstat > /dev/null; then
  echo "needs root with cups-daemon and cups-client"
  [ "${CI-}" = true ] && exit 1
  exit 77
fi

. "$(dirname "$(realpath "$0")")/private_cups.sh"
start_private_cups || exit 1
root=$cups_root
out=$root/captured
mkdir -p "$out"
chmod 777 "$out"
lpadmin -p orifice-test -E -v "capture:$out" || { echo "lpadmin failed"; cat "$root/log/error_log"; exit 1; }

env -i PATH=/usr/bin:/bin HOME="$root/home" LC_ALL=C.UTF-8 CUPS_SERVER="$CUPS_SERVER" \
  LPDEST=orifice-test "$binary" < "$case_dir/input" > "$root/screen" 2> "$root/errors"
status=$?
wait_for_jobs || echo "jobs still queued after a minute"

fail=0
[ "$status" = 0 ] || { echo "exit status $status"; cat "$root/errors"; fail=1; }
expected=$(cd "$case_dir" && ls job-*.prn | sort -V)
captured=$(cd "$out" && ls job-* 2>/dev/null | sed 's/$/.prn/' | sort -V)
[ "$(echo $captured)" = "$(echo $expected)" ] ||
  { echo "jobs at the backend: [$captured], expected [$expected]"; cat "$root/log/error_log"; fail=1; }
for j in $expected; do
  [ -f "$out/${j%.prn}" ] && ! cmp "$case_dir/$j" "$out/${j%.prn}" && fail=1
done
exit $fail
