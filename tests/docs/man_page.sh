#!/usr/bin/env bash
# usage: man_page.sh MAN_PAGE VERSION [BINARY EXAMPLES_DIR]
# The manual page names the program's version, formats without a single groff warning, and
# man(1) shows it.
set -uo pipefail
page=$1; version=$2
head -1 "$page" | grep -qF "\"orifice $version\"" || { echo "the page does not name orifice $version"; exit 1; }
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff warnings:"; echo "$warnings"; exit 1; }
# A here-string, not a pipe: under pipefail man's broken pipe after grep -q stops would fail.
grep -q '^NAME' <<< "$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>&1)" || { echo "man -l shows no NAME"; exit 1; }

# Every option of `orifice batch --help` and every column of its output header (the known input
# columns and the results) is on the page, so that one added to the program and not to the page
# fails here.
binary=${3-}; examples=${4-}
[ -n "$binary" ] || exit 0
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
fail=0
options=$("$binary" batch --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
for o in $options; do
  grep -qF -- "$o" <<< "$text" || { echo "option $o is not on the page"; fail=1; }
done
header=$("$binary" batch "$examples/index.csv" | head -1 | tr -d '\r' | tr ',' '\n' | grep -vx service)
for c in $header; do
  grep -qwF -- "$c" <<< "$text" || { echo "column $c is not on the page"; fail=1; }
done
exit $fail
