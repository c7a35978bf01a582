#!/usr/bin/env bash
# usage: pause_terminal.sh BINARY
# Commands typed at the pauses in a real terminal (a private tmux server, 80x25, UTF-8): Ctrl-C
# and then Ctrl-\ end a running command and the dialogue goes on; a command that reads its
# standard input reads the terminal. The session ends at the final menu with exit status 0.
set -euo pipefail
binary=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/tmux_terminal.sh"
start_terminal orifice-pause \
  'ulimit -c 0; trap : INT QUIT; cd "$0" && "$@"; echo $? > "$0/status"; exec sleep 30' "$binary"
wait_file() {
  for _ in $(seq 200); do [ -e "$work/$1" ] && return 0; sleep 0.05; done
  echo "timeout waiting for the file $1" >&2; screen >&2; exit 1
}

answer '印字しない' 2
answer 'TAG No' FT-101; answer '製　番' J-2026-001; answer '流体名' WATER
answer 'タップの種類' 3; answer '( 1..m3/h' 1; answer 'Qmax' 120; answer 'Qav' 80
answer 'GAMMA' 990; answer 'T(DEG-C)' 80; answer 'P1(' 5; answer 'ν' 0.8
answer '配管の材質' 1; answer '管内径 D' 150; answer 'オリフィスの材質' 6; answer 'DP(mmH2O)' 2500

# Ctrl-C ends the command (its shell included: nothing after the sleep runs), not the program.
answer 'Pause' 'touch started-1; sleep 30; touch after-1'
wait_file started-1; sleep 0.2; $T send-keys -t s C-c
answer '番号(1' 3
answer '番号( 1 ･･ 5 )' 2; answer '最大差圧' 2500

# The same for Ctrl-\ (SIGQUIT).
answer 'Pause' 'touch started-2; sleep 30; touch after-2'
wait_file started-2; sleep 0.2; $T send-keys -t s 'C-\'
answer '番号(1' 1

# A command reads its standard input from the terminal.
answer 'キーをどれか' "read x; printf '%s' \"\$x\" > typed"
wait_for 'read x'; sleep 0.2; type_line 'typed at the terminal'
answer '番号 (1' 3
for _ in $(seq 200); do [ -s "$work/status" ] && break; sleep 0.05; done

fail=0
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || { echo "exit status $(cat "$work/status" 2>/dev/null)"; fail=1; }
for f in after-1 after-2; do [ ! -e "$work/$f" ] || { echo "the shell went on after the signal: $f"; fail=1; }; done
[ "$(cat "$work/typed" 2>/dev/null)" = 'typed at the terminal' ] ||
  { echo "the command read: $(cat "$work/typed" 2>/dev/null)"; fail=1; }
exit $fail
