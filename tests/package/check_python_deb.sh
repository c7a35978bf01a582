#!/usr/bin/env bash
# usage: check_python_deb.sh PYTHON3-ORIFICE.deb
# Unpacks the Python module's Debian package into a temporary root (dpkg -x) and checks that it
# holds the package orifice in Debian's python3 dist-packages with its extension (linked with
# full RELRO), type stubs and py.typed, and the copyright file and changelog of its own
# documents folder; then imports the unpacked module with /usr/bin/python3 and sizes one case.
set -uo pipefail
deb=$(realpath "$1")
root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
dpkg-deb --info "$deb" > /dev/null || { echo "not a Debian package: $deb"; exit 1; }
dpkg -x "$deb" "$root" || { echo "dpkg -x failed"; exit 1; }
fail=0
package=$root/usr/lib/python3/dist-packages/orifice
for f in "$package/__init__.py" "$package/__init__.pyi" "$package/py.typed" \
         "$root/usr/share/doc/python3-orifice/copyright" \
         "$root/usr/share/doc/python3-orifice/changelog.gz"; do
  [ -f "$f" ] || { echo "package lacks ${f#"$root"}"; fail=1; }
done
extension=$(find "$package" -name '_core.cpython-*.so')
if [ -z "$extension" ]; then
  echo "package lacks the extension _core"; fail=1
else
  readelf -lW "$extension" | grep -q GNU_RELRO && readelf -dW "$extension" | grep -q 'FLAGS.*NOW' ||
    { echo "not linked with full RELRO: ${extension#"$root"}"; fail=1; }
fi
PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c '
import orifice
r = orifice.solve(taps="flange", flow_max=120, flow_avg=80, density=990, temperature=80,
                  pressure=5, viscosity=0.8, pipe_material="SS41P", pipe_id=150,
                  plate_material="SUS304", dp=2500)
assert orifice.__file__.startswith("'"$root"'"), orifice.__file__
assert (r.status, r.bore) == ("ok", 95.22326), (r.status, r.bore)
' || { echo "the unpacked module does not size the flange case"; fail=1; }
[ $fail = 0 ] && echo "package ok: $(basename "$deb")"
exit $fail
