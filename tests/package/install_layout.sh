#!/usr/bin/env bash
# usage: install_layout.sh BUILD_DIR
# Installs the build under a temporary prefix and checks what lands where: the program runs
# from bin/ and the gzipped manual page stands in share/man/man1/.
set -uo pipefail
build=$1
prefix=$(mktemp -d); trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null || { echo "cmake --install failed"; exit 1; }
fail=0
for f in bin/orifice share/man/man1/orifice.1.gz share/doc/orifice/README.md; do
  [ -f "$prefix/$f" ] || { echo "missing: $f"; fail=1; }
done
[ -x "$prefix/bin/orifice" ] && "$prefix/bin/orifice" --version | grep -q '^orifice ' ||
  { echo "installed program does not run"; fail=1; }
for d in "$prefix"/share/doc/orifice/examples/*/; do
  [ -f "$d/answers.txt" ] && [ -f "$d/report.txt" ] || { echo "incomplete example: $d"; fail=1; }
done
exit $fail
