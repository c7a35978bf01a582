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

root=$(mktemp -d)
out=$root/captured
mkdir -p "$root"/{spool/tmp,cache,state,log,bin/backend,home} "$out"
chmod 777 "$out"
for d in daemon notifier filter; do [ -e /usr/lib/cups/$d ] && ln -s /usr/lib/cups/$d "$root/bin/$d"; done
cat > "$root/bin/backend/capture" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture"'; exit 0; }
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "${DEVICE_URI#capture:}/job-$1.prn" || exit 1
BACKEND
chmod 0700 "$root/bin/backend/capture"
printf 'Listen %s/cups.sock\nBrowsing Off\nWebInterface No\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n' \
  "$root" > "$root/cupsd.conf"
printf '%s\n' "ServerRoot $root" "ServerBin $root/bin" "DataDir /usr/share/cups" \
  "RequestRoot $root/spool" "TempDir $root/spool/tmp" "CacheDir $root/cache" "StateDir $root/state" \
  "ErrorLog $root/log/error_log" "AccessLog $root/log/access_log" "PageLog $root/log/page_log" \
  > "$root/cups-files.conf"
/usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$root"' EXIT
export CUPS_SERVER=$root/cups.sock
# lpstat -r exits 0 either way: only its answer tells that the scheduler listens.
for _ in $(seq 100); do [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break; sleep 0.05; done
lpadmin -p orifice-test -E -v "capture:$out" || { echo "lpadmin failed"; cat "$root/log/error_log"; exit 1; }

env -i PATH=/usr/bin:/bin HOME="$root/home" LC_ALL=C.UTF-8 CUPS_SERVER="$CUPS_SERVER" \
  LPDEST=orifice-test "$binary" < "$case_dir/input" > "$root/screen" 2> "$root/errors"
status=$?
for _ in $(seq 200); do [ -z "$(lpstat -o orifice-test 2>/dev/null)" ] && break; sleep 0.05; done

fail=0
[ "$status" = 0 ] || { echo "exit status $status"; cat "$root/errors"; fail=1; }
expected=$(cd "$case_dir" && ls job-*.prn | sort -V)
captured=$(cd "$out" && ls job-*.prn 2>/dev/null | sort -V)
[ "$(echo $captured)" = "$(echo $expected)" ] ||
  { echo "jobs at the backend: [$captured], expected [$expected]"; cat "$root/log/error_log"; fail=1; }
for j in $expected; do
  [ -f "$out/$j" ] && ! cmp "$case_dir/$j" "$out/$j" && fail=1
done
exit $fail
