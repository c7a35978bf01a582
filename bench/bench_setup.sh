# Sourced by the batch benchmarks (bash): a scratch folder removed at exit ($work), the command
# prefix that pins a process to the last core ($pin, empty without taskset), and the Python
# fluids library, the peer that the benchmarks compare with, installed from Debian when missing
# (for the benchmark alone; as another user than root, through sudo).
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
core=$(( $(nproc) - 1 ))
pin=(taskset -c "$core"); command -v taskset >/dev/null || pin=()

if ! /usr/bin/python3 -c 'import fluids' 2>/dev/null; then
  sudo=(); [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends python3-fluids >/dev/null
fi
