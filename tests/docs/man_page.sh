#!/usr/bin/env bash
# usage: man_page.sh MAN_PAGE VERSION
# The manual page names the program's version, formats without a single groff warning, and
# man(1) shows it.
set -uo pipefail
page=$1; version=$2
head -1 "$page" | grep -qF "\"orifice $version\"" || { echo "the page does not name orifice $version"; exit 1; }
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff warnings:"; echo "$warnings"; exit 1; }
# A here-string, not a pipe: under pipefail man's broken pipe after grep -q stops would fail.
grep -q '^NAME' <<< "$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>&1)" || { echo "man -l shows no NAME"; exit 1; }
