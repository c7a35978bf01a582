# Sourced by the end-to-end harnesses (bash). check EXPECTED ACTUAL WHAT: a byte difference
# sets fail=1 and shows where. check_streams CASE_DIR WORK: standard output, standard error
# (empty when CASE_DIR has no stderr file) and exit status of a run against the case's files.
fail=0
check() {
  if ! cmp -s "$1" "$2"; then
    echo "MISMATCH in $3"; diff <(od -An -c "$1") <(od -An -c "$2") | head -20; fail=1
  fi
}
check_streams() {
  check "$1/stdout" "$2/stdout" "standard output"
  if [ -f "$1/stderr" ]; then check "$1/stderr" "$2/stderr" "standard error"
  else check /dev/null "$2/stderr" "standard error"; fi
  check "$1/status" "$2/status" "exit status"
}
