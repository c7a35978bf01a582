#!/usr/bin/env bash
# usage: bench/batch_workbook_bench.sh BINARY [ROWS...]
# The workbook of `orifice batch --format xlsx` beside the CSV of the same index (the bore index
# of bore_index.sh, default 10000 and 1000000 rows), one process pinned to one core: wall and
# CPU seconds, rows per second, peak resident memory (/usr/bin/time) and the size of the file.
# libxlsxwriter's constant-memory mode keeps each sheet's rows in a temporary file (TMPDIR)
# until the workbook is assembled, so the peak memory should not grow with the rows.
set -euo pipefail
binary=$(realpath "$1"); [ -x "$binary" ] || { echo "$0: $1 is not an executable" >&2; exit 2; }
 shift
counts=("$@"); [ ${#counts[@]} -gt 0 ] || counts=(10000 1000000)
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
core=$(( $(nproc) - 1 ))
pin=(taskset -c "$core"); command -v taskset >/dev/null || pin=()
. "$here/bore_index.sh"  # generate N FILE

printf '%-6s %9s %9s %12s %9s %12s %12s %12s\n' format rows wall-s rows/s cpu-s rows/cpu-s \
  maxRSS-kB file-kB
for n in "${counts[@]}"; do
  generate "$n" "$work/index.csv"
  for format in csv xlsx; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${pin[@]}" "$binary" batch --format "$format" \
      -o "$work/out.$format" "$work/index.csv" || [ $? = 1 ]
    read -r seconds user system rss < "$work/time"
    size=$(( $(stat -c %s "$work/out.$format") / 1024 ))
    awk -v f="$format" -v r="$n" -v s="$seconds" -v u="$user" -v y="$system" -v m="$rss" \
        -v k="$size" 'BEGIN {
      c = u + y
      printf "%-6s %9d %9.2f %12.0f %9.2f %12.0f %12d %12d\n", f, r, s, (s > 0 ? r / s : 0), c,
             (c > 0 ? r / c : 0), m, k
    }'
    rm -f "$work/out.$format"
  done
done
