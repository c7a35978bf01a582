# Sourced by the tests that print through a real scheduler (bash).
# start_private_cups: starts a throw-away cupsd in a new folder, $cups_root, listening only on
# the unix socket that it exports as CUPS_SERVER, and waits until it answers. A queue made with
# `lpadmin -v capture:DIR` hands each job's bytes to DIR/job-N (N the job id). The scheduler is
# stopped and its folder removed when the shell exits.
start_private_cups() {
  cups_root=$(mktemp -d)
  chmod 755 "$cups_root"  # the filters run as an unprivileged user
  mkdir -p "$cups_root"/{spool/tmp,cache,state,log,bin/backend,home}
  chmod 755 "$cups_root/bin"
  local d
  for d in daemon notifier filter; do
    [ -e /usr/lib/cups/$d ] && ln -s /usr/lib/cups/$d "$cups_root/bin/$d"
  done
  # The backend stays 0700 so that the scheduler runs it as root.
  cat > "$cups_root/bin/backend/capture" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture"'; exit 0; }
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "${DEVICE_URI#capture:}/job-$1" || exit 1
BACKEND
  chmod 0700 "$cups_root/bin/backend/capture"
  printf 'Listen %s/cups.sock\nBrowsing Off\nWebInterface No\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n' \
    "$cups_root" > "$cups_root/cupsd.conf"
  printf '%s\n' "ServerRoot $cups_root" "ServerBin $cups_root/bin" "DataDir /usr/share/cups" \
    "RequestRoot $cups_root/spool" "TempDir $cups_root/spool/tmp" "CacheDir $cups_root/cache" \
    "StateDir $cups_root/state" "ErrorLog $cups_root/log/error_log" \
    "AccessLog $cups_root/log/access_log" "PageLog $cups_root/log/page_log" \
    > "$cups_root/cups-files.conf"
  /usr/sbin/cupsd -f -c "$cups_root/cupsd.conf" -s "$cups_root/cups-files.conf" &
  cups_pid=$!
  trap 'kill $cups_pid 2>/dev/null; wait $cups_pid 2>/dev/null; rm -rf "$cups_root"' EXIT
  export CUPS_SERVER=$cups_root/cups.sock
  # lpstat -r exits 0 either way: only its answer tells that the scheduler listens. A loaded
  # machine can take seconds to start it.
  local _
  for _ in $(seq 400); do
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && return 0
    sleep 0.05
  done
  echo "the scheduler did not start"; cat "$cups_root/log/error_log"
  return 1
}

# wait_for_jobs: until the scheduler holds no job, at most a minute (the PDF filter chain is slow
# on a loaded machine); fails when jobs are still queued. The backend creates a job's file
# before it has written it, so the file's existence tells nothing.
wait_for_jobs() {
  local _
  for _ in $(seq 1200); do [ -z "$(lpstat -o 2>/dev/null)" ] && return 0; sleep 0.05; done
  return 1
}
