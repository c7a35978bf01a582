# Sourced by the tests that type at the program in a real terminal (bash, set -e).
# start_terminal NAME SHELL_SCRIPT ARG...: a private tmux server ($T, named after NAME and this
# process) with one 80x25 UTF-8 window that runs `sh -c SHELL_SCRIPT $work ARG...` in a new
# scratch folder $work; both go away when the shell exits. Then:
#   screen: what the window shows; wait_for TEXT: until the window shows TEXT (10 s, else the
#   screen and exit 1); type_line TEXT: TEXT and Enter; answer PROMPT TEXT: both.
start_terminal() {
  local name=$1; shift
  command -v tmux > /dev/null || { echo "tmux is not installed"; exit 1; }
  work=$(mktemp -d)
  T="tmux -L $name-$$ -f /dev/null"
  trap '$T kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
  $T new-session -d -s s -x 80 -y 25 -e LC_ALL=C.UTF-8 -e TERM=xterm-256color sh -c "$1" "$work" "${@:2}"
}
screen() { $T capture-pane -p -t s; }
wait_for() {
  for _ in $(seq 200); do screen | grep -qF -- "$1" && return 0; sleep 0.05; done
  echo "timeout waiting for: $1" >&2; screen >&2; exit 1
}
type_line() { $T send-keys -t s -l "$1"; $T send-keys -t s Enter; }
answer() { wait_for "$1"; type_line "$2"; }
