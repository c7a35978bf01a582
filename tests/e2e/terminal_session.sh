#!/usr/bin/env bash
# usage: terminal_session.sh BINARY EXPECTED_DIR [--update]
# Types at the program in a real terminal (a private tmux server, 80x25, UTF-8) as a person
# would, waiting for each prompt, and compares what the screen shows at four moments with
# EXPECTED_DIR/screen-N.txt: the start screen after a wrong answer, the material list, the check
# screen and the final menu with the stop line.
set -euo pipefail
binary=$(realpath "$1"); expected=$(realpath "$2"); update=${3-}
. "$(dirname "$(realpath "$0")")/tmux_terminal.sh"
start_terminal orifice '"$@"; echo $? > "$0/status"; exec sleep 30' "$binary"
shots=0
shot() {
  shots=$((shots + 1)); sleep 0.2; screen > "$work/screen-$shots.txt"
  if [ "$update" = --update ]; then cp "$work/screen-$shots.txt" "$expected/"; return; fi
  if ! cmp -s "$work/screen-$shots.txt" "$expected/screen-$shots.txt"; then
    echo "screen $shots differs:"; diff "$expected/screen-$shots.txt" "$work/screen-$shots.txt"
    exit 1
  fi
}

answer '印字しない' x
wait_for '入力エラーです'; shot
type_line 2
answer 'TAG No' FT-101; answer '製　番' J-2026-001; answer '流体名' WATER
answer 'タップの種類' 3; answer '( 1..m3/h' 1; answer 'Qmax' 120; answer 'Qav' 80
answer 'GAMMA' 990; answer 'T(DEG-C)' 80; answer 'P1(' 5; answer 'ν' 0.8
wait_for '配管の材質'; shot
type_line 1
answer '管内径 D' 150; answer 'オリフィスの材質' 6; answer 'DP(mmH2O)' 2500
wait_for 'Pause'; shot
type_line ''
answer '番号(1' 1; answer 'キーをどれか' ''
answer '番号 (1' 3
for _ in $(seq 200); do [ -s "$work/status" ] && break; sleep 0.05; done
shot
[ "$(cat "$work/status")" = 0 ] || { echo "exit status $(cat "$work/status")"; exit 1; }
