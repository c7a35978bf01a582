#!/usr/bin/env bash
# usage: api_consumer.sh BUILD_DIR SOURCE_DIR CXX [CXXFLAGS] | api_consumer.sh --deb DEV.deb SOURCE_DIR CXX
# Installs the build's public API (component dev) under a temporary prefix, or unpacks the
# orifice-dev package into a temporary root (its prefix /usr), and checks it as a user would: its headers compile alone with the prefix's include folder and the standard
# library only (they include nothing of src/); a project of its own finds it with
# find_package(orifice) and builds a program and a shared object with the whole archive in it
# (every object position-independent); the program runs and gives the example's bore; and the
# same program builds and gives the same with `pkg-config orifice` alone.
set -uo pipefail
build=$1; source=${2-}; cxx=${3-}
# The build's own compiler flags: an archive built with a sanitizer links only into programs built
# with it.
cxxflags=${4-}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
if [ "$build" = --deb ]; then
  deb=$2; source=$3; cxx=$4; cxxflags=
  dpkg -x "$deb" "$work/root" || { echo "dpkg -x $deb failed"; exit 1; }
  prefix=$work/root/usr
else
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" --component dev > /dev/null ||
    { echo "cmake --install of the component dev failed"; exit 1; }
fi
fail=0
for header in "$prefix"/include/orifice/*.hpp; do
  echo "#include <orifice/$(basename "$header")>" |
    "$cxx" -std=c++20 -fsyntax-only -I "$prefix/include" -x c++ - 2> "$work/errors" ||
    { echo "$(basename "$header") does not compile alone:"; cat "$work/errors"; fail=1; }
done
expected="95.223 95.22326"
cmake -S "$source/tests/package/api_consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags" > "$work/log" 2>&1 &&
  cmake --build "$work/consumer" -j 4 >> "$work/log" 2>&1 ||
  { echo "the consumer does not build with find_package(orifice):"; tail -30 "$work/log"; exit 1; }
got=$("$work/consumer/consumer") || { echo "the consumer fails"; fail=1; }
[ "$got" = "$expected" ] || { echo "the consumer printed '$got', not '$expected'"; fail=1; }
# Its data sheet: written, or refused for want of the module at its absolute installed place
# (never looked for beside the consumer, which stands in no installation).
sheet=$("$work/consumer/consumer" "$work" | sed -n 2p)
case $sheet in
  "sheet: ok") [ "$(head -c 5 "$work/sheet.pdf")" = "%PDF-" ] || { echo "the sheet is no PDF"; fail=1; } ;;
  "sheet: cannot load the print engine: /"*/libexec/orifice/orifice-print.so:*)
    [[ $sheet != *"/../"* ]] || { echo "the module was looked for beside the program: $sheet"; fail=1; } ;;
  *) echo "the consumer's data sheet: $sheet"; fail=1 ;;
esac
flags=$(PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name orifice.pc)") pkg-config --cflags --libs orifice) ||
  { echo "pkg-config does not find orifice"; exit 1; }
# shellcheck disable=SC2086 # the flags are words
"$cxx" -std=c++20 $cxxflags "$source/tests/package/api_consumer/consumer.cpp" $flags -o "$work/by-pkg-config" \
  2> "$work/errors" || { echo "the consumer does not build with pkg-config:"; cat "$work/errors"; exit 1; }
got=$("$work/by-pkg-config") || { echo "the pkg-config consumer fails"; fail=1; }
[ "$got" = "$expected" ] || { echo "the pkg-config consumer printed '$got'"; fail=1; }
exit $fail
