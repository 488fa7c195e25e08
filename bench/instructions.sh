#!/usr/bin/env bash
# Instructions each benchmark program of programs/ takes in the runtime
# (headless), counted by callgrind: unlike times, the counts repeat on a busy
# machine, so that a change to the interpreter can be weighed step by step.
# Compares with a second runtime when one is given (for example a build of
# the previous commit). Needs the Debian package valgrind (installed when missing).
# Usage: bench/instructions.sh [ZOLTRAVEX [EARLIER_ZOLTRAVEX]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
zx="${1:-$root/build/zoltravex}"
earlier="${2:-}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
command -v valgrind >/dev/null || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq valgrind >/dev/null
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Millions of instructions of one headless run of program $2 by runtime $1.
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$1" --headless "$2" > /dev/null 2> "$work/cg.txt"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/cg.txt" | awk '{ printf "%.0f", $1 / 1e6 }'
}

printf 'PRINT 1\n' > "$work/empty.bas"
if [ -n "$earlier" ]; then printf '%-14s %10s %10s %7s\n' program earlier now change
else printf '%-14s %10s\n' program millions; fi
for program in "$work/empty.bas" "$root"/bench/programs/*.bas; do
  name=$(basename "$program" .bas)
  now=$(count "$zx" "$program")
  if [ -n "$earlier" ]; then
    before=$(count "$earlier" "$program")
    printf '%-14s %10s %10s %6.0f%%\n' "$name" "$before" "$now" "$(echo "($now - $before) * 100 / $before" | bc -l)"
  else
    printf '%-14s %10s\n' "$name" "$now"
  fi
done
