#!/usr/bin/env bash
# Frames and primitives per second of the 2D benchmarks (headless), and the
# peak memory of the sprite benchmark against an empty program:
#   bench/graphics.sh [RUNS]        (builds the runtime first if needed)
# Each program runs with its work and with none (its set-up alone); the
# difference of the best times of RUNS runs is the time of the work.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
command -v bc >/dev/null && [ -x /usr/bin/time ] || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq bc time >/dev/null
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# best (wall and processor times) and peak (memory).
source "$root/bench/measure.sh"

rate() {  # program, work argument, units of work, unit name
  local setup full
  read -r setup_wall setup_cpu < <(best "$1" 0)
  read -r full_wall full_cpu < <(best "$1" "$2")
  printf '%-8s %8.0f %s/s by the clock, %8.0f by processor time (%s %s; set-up %.2f s)\n' \
    "$(basename "$1" .bas)" "$(echo "$3 / ($full_wall - $setup_wall)" | bc -l)" "$4" \
    "$(echo "$3 / ($full_cpu - $setup_cpu)" | bc -l)" "$3" "$4" "$setup_wall"
}

rate "$root/bench/graphics/sprites.bas" 1000 1000 frames
rate "$root/bench/graphics/draw2d.bas" 50000 200000 primitives
printf 'TERMINATE\n' > empty.bas
empty=$(peak empty.bas)
sprites=$(peak "$root/bench/graphics/sprites.bas" 1000)
printf 'peak memory: sprites %d kB, empty program %d kB, difference %d kB\n' "$sprites" "$empty" "$((sprites - empty))"
