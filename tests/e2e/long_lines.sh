#!/usr/bin/env bash
# usage: long_lines.sh BINARY ANSWER_FILE
# Answers of 10 MB: a text answer of 10 MB and a numeric answer followed by 10 MB of blanks must
# give exactly the bytes of the same answers cut to what their fields read (20 and 10 bytes).
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
big=$((10 * 1024 * 1024))
# Line 2 is the TAG number, line 7 the maximum flow.
{
  sed -n 1p "$answers"
  head -c "$big" /dev/zero | tr '\0' T; echo
  sed -n 3,6p "$answers"
  printf '%s' "$(sed -n 7p "$answers")"; head -c "$big" /dev/zero | tr '\0' ' '; echo
  sed -n '8,$p' "$answers"
} > "$work/long"
{ sed -n 1p "$answers"; echo TTTTTTTTTTTTTTTTTTTT; sed -n '3,$p' "$answers"; } > "$work/short"
LC_ALL=C.UTF-8 timeout 20 "$binary" < "$work/long" > "$work/long.out" 2>&1; long=$?
LC_ALL=C.UTF-8 timeout 20 "$binary" < "$work/short" > "$work/short.out" 2>&1; short=$?
if [ $long != $short ] || ! cmp -s "$work/long.out" "$work/short.out"; then
  echo "10 MB answers changed the run: status $long against $short"
  cmp "$work/long.out" "$work/short.out" | head -3
  exit 1
fi
