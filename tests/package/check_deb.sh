#!/usr/bin/env bash
# usage: check_deb.sh PACKAGE.deb EXAMPLES_DIR
# Unpacks the Debian package into a temporary root (dpkg -x), checks that it holds the program,
# its gzipped manual page, the copyright file and a changelog whose latest entry is the
# package's version, that every relative link of its README and guides names a file it
# installs (doc_links.sh), that the program and its two engine modules (print, workbook) are
# linked hardened (full RELRO: a read-only GOT, bound at start), that the program itself needs
# none of the libraries the modules bring (a run that prints nothing and writes no workbook loads
# none of them), and runs the installed program once through every example case, which must give
# the example's report, and once for a workbook, which it writes with its module.
set -uo pipefail
deb=$(realpath "$1"); examples=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
dpkg-deb --info "$deb" > /dev/null || { echo "not a Debian package: $deb"; exit 1; }
dpkg -x "$deb" "$root" || { echo "dpkg -x failed"; exit 1; }
fail=0
for f in usr/bin/orifice usr/share/man/man1/orifice.1.gz usr/share/doc/orifice/copyright \
         usr/share/doc/orifice/changelog.gz; do
  [ -f "$root/$f" ] || { echo "package lacks /$f"; fail=1; }
done
modules=()
for name in orifice-print.so orifice-workbook.so; do
  module=$(find "$root" -name "$name")
  [ -n "$module" ] && modules+=("$module") || { echo "package lacks the module $name"; fail=1; }
done
for elf in "$root/usr/bin/orifice" "${modules[@]}"; do
  readelf -lW "$elf" | grep -q GNU_RELRO && readelf -dW "$elf" | grep -q 'FLAGS.*NOW' ||
    { echo "not linked with full RELRO: ${elf#"$root"}"; fail=1; }
done
needed=$(readelf -dW "$root/usr/bin/orifice" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libxlsxwriter libz libminizip libcrypto libcairo libpango libfontconfig libcups; do
  ! grep -q "^$library\." <<< "$needed" ||
    { echo "the program itself needs $library, which only a module should load"; fail=1; }
done
"$root/usr/bin/orifice" --version | grep -q '^orifice ' || { echo "--version fails"; fail=1; }
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/orifice/changelog.gz" > "$root/changelog" &&
  [ "$(dpkg-parsechangelog -l "$root/changelog" -S Version)" = "$version" ] ||
  { echo "the changelog's latest entry is not version $version"; fail=1; }
grep -q '^NAME' <<< "$(LC_ALL=C MANWIDTH=80 man -l "$root/usr/share/man/man1/orifice.1.gz" 2> /dev/null)" ||
  { echo "man cannot show the installed page"; fail=1; }
bash "$here/doc_links.sh" "$root/usr/share/doc/orifice" || fail=1
bash "$here/../docs/examples.sh" "$root/usr/bin/orifice" "$root/usr/share/doc/orifice/examples" ||
  fail=1
"$root/usr/bin/orifice" batch "$examples/index.csv" --format xlsx -o "$root/index.xlsx" &&
  [ "$(head -c 2 "$root/index.xlsx")" = PK ] ||
  { echo "the installed program cannot write a workbook"; fail=1; }
# examples/api goes with the public API, in the orifice-dev package.
diff -r -x api "$examples" "$root/usr/share/doc/orifice/examples" ||
  { echo "the packaged examples differ from $examples"; fail=1; }
[ $fail = 0 ] && echo "package ok: $(basename "$deb")"
exit $fail
