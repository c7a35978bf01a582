#!/usr/bin/env bash
# usage: pause_commands.sh BINARY ANSWER_FILE NO_SPAWN_LIBRARY
# Commands typed at the pause after the check screen (line 17 of a screen case's answers): the
# shell gets the bytes as typed; a line longer than a pause line holds, or one with a NUL byte,
# runs nothing and says so on standard error, as does a shell that cannot be started
# (NO_SPAWN_LIBRARY preloaded); a command never reads the answers; Ctrl-C and Ctrl-\ (SIGINT and SIGQUIT
# sent to the whole process group) end the command, not the program. In every row the screen
# and the exit status are those of the same answers with an empty pause line.
set -uo pipefail
binary=$(realpath "$1"); answers=$(realpath "$2"); no_spawn=$(realpath "$3")
# A sanitizer runtime would insist on being loaded first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
ulimit -c 0  # a shell ended by SIGQUIT leaves no core file
localedef -c -i ja_JP -f SHIFT_JIS "$work/ja_JP.SJIS" 2>/dev/null
fail=0

run() {  # LOCALE INPUT_FILE: runs the program in $work/run on INPUT_FILE
  local locale=(LC_ALL=C.UTF-8)
  [ "$1" = sjis ] && locale=("LOCPATH=$work" LC_CTYPE=ja_JP.SJIS)
  rm -rf "$work/run"; mkdir "$work/run"
  (cd "$work/run" && env -i PATH=/usr/bin:/bin HOME="$work" "${locale[@]}" ${PRELOAD:+LD_PRELOAD="$PRELOAD"} \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    timeout 10 ${SETSID-} "$binary" < "$2" > "$work/stdout" 2> "$work/stderr")
  echo $? > "$work/status"
}

for locale in utf8 sjis; do
  run $locale "$answers"
  cp "$work/stdout" "$work/reference-$locale"
done

# The answers with LINE (UTF-8 text, converted to Shift-JIS for the sjis rows) at the pause;
# PAD blanks after the next-step answer put the answers after the pause beyond the first
# 64 KB block of standard input. "<NUL>" in LINE stands for a NUL byte.
answers_with() {  # LOCALE LINE [PAD]
  {
    sed -n 1,16p "$answers"
    if [ "$1" = sjis ]; then printf '%s\n' "$2" | iconv -f UTF-8 -t CP932; else printf '%s\n' "$2"; fi
    printf '%s%*s\n' "$(sed -n 18p "$answers")" "${3:-0}" ''
    sed -n '19,$p' "$answers"
  } | sed 's/<NUL>/\x00/g' > "$work/input"
}

refused=$'Pause - nothing run: the line is longer than the 127 bytes (counted in Shift-JIS) that a pause line holds.\r'
has_nul=$'Pause - nothing run: the line holds a NUL byte, which ends a command before its end.\r'
not_started=$'Pause - nothing run: cannot start /bin/sh: Resource temporarily unavailable.\r'

# row NAME LOCALE LINE EXPECTED_OUT EXPECTED_STDERR [PAD]: EXPECTED_OUT is what the command
# leaves in the file "out" ("-" for no file at all).
row() {
  local name=$1 locale=$2 line=$3 out=$4 err=$5 pad=${6:-0}
  answers_with "$locale" "$line" "$pad"
  run "$locale" "$work/input"
  [ "$(cat "$work/status")" = 0 ] || { echo "$name: exit status $(cat "$work/status")"; fail=1; }
  cmp -s "$work/stdout" "$work/reference-$locale" ||
    { echo "$name: the screen differs"; cmp "$work/stdout" "$work/reference-$locale"; fail=1; }
  [ "$(cat "$work/stderr")" = "$err" ] || { echo "$name: standard error:"; od -c "$work/stderr" | head; fail=1; }
  if [ "$out" = - ]; then
    [ ! -e "$work/run/out" ] || { echo "$name: the command ran: $(od -c "$work/run/out" | head -3)"; fail=1; }
  else
    if [ "$locale" = sjis ]; then printf '%s' "$out" | iconv -f UTF-8 -t CP932; else printf '%s' "$out"; fi \
      > "$work/expected-out"
    cmp -s "$work/expected-out" "$work/run/out" 2>/dev/null ||
      { echo "$name: the command left:"; od -c "$work/run/out" | head -3; fail=1; }
  fi
}

fill() { printf "%${1}s" '' | tr ' ' "$2"; }  # COUNT CHARACTER
wide=$(fill 55 x | sed 's/x/あ/g')           # 55 full-width characters: 110 Shift-JIS bytes

# Characters outside Shift-JIS, and those that it maps differently (¥, ‾), reach the shell as
# typed; 表 and ソ end in the byte 5C in Shift-JIS.
row utf8-bytes-as-typed utf8 "printf '%s' 'café ¥ ‾ 表' > out" 'café ¥ ‾ 表' ''
row sjis-bytes-as-typed sjis "printf '%s' '表示 ソ' > out" '表示 ソ' ''
# 127 bytes counted in Shift-JIS run (182 in UTF-8); 128 run nothing, however they would end.
row utf8-127-bytes utf8 "printf x > out #${wide}a" x ''
row utf8-128-bytes utf8 "printf x > out #${wide}aa" - "$refused"
row sjis-128-bytes sjis "printf x > out #${wide}aa" - "$refused"
# Cut at 127 bytes, this line would run "printf a > out; : yyy... &".
row cut-and-and utf8 "printf a > out; : $(fill 107 y) && printf b >> out" - "$refused"
row trailing-blanks-count utf8 "printf x > out$(fill 120 ' ')" - "$refused"
# Cut at the NUL, this line would run "printf x > out".
row nul-byte utf8 "printf x > out<NUL>; printf y >> out" - "$has_nul"
# A NUL alone, with blanks after it, is a line of one byte: it only continues, as any other.
row nul-alone utf8 "<NUL>   " - ''
PRELOAD=$no_spawn row shell-not-started utf8 "printf x > out" - "$not_started"
# The answers after the pause stand beyond the first block; cat would swallow them.
row answers-not-read utf8 "cat > /dev/null; printf x > out" x '' 70000
SETSID="setsid -w"
row sigint utf8 'kill -INT 0; printf x > out' - ''
row sigquit utf8 'kill -QUIT 0; printf x > out' - ''
unset SETSID

# From a pipe: the answers after the pause are in the pipe or not yet written.
answers_with utf8 'cat > /dev/null' 70000
cp "$work/input" "$work/piped"
rm -rf "$work/run"; mkdir "$work/run"
(cd "$work/run" && cat "$work/piped" | env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
  timeout 10 "$binary" > "$work/stdout" 2> "$work/stderr")
status=$?
[ $status = 0 ] && cmp -s "$work/stdout" "$work/reference-utf8" ||
  { echo "answers-from-a-pipe: exit status $status"; head -c 300 "$work/stderr"; fail=1; }
exit $fail
