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

# Best wall-clock and processor times in seconds of $runs runs of a program
# with an argument: "wall cpu". On a busy machine the processor time is the
# steadier figure.
best() {
  local wall="" cpu=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %U %S' -o times.txt "$zx" --headless "$1" "$2" > out.txt 2> err.txt ||
      { echo "failed: $1 $2" >&2; cat err.txt >&2; exit 1; }
    read -r w u s < times.txt
    local c
    c=$(echo "$u + $s" | bc -l)
    if [ -z "$wall" ] || (( $(echo "$w < $wall" | bc -l) )); then wall=$w; fi
    if [ -z "$cpu" ] || (( $(echo "$c < $cpu" | bc -l) )); then cpu=$c; fi
  done
  echo "$wall $cpu"
}

# Peak resident memory in kB of one run.
peak() {
  /usr/bin/time -f %M "$zx" --headless "$@" 2>&1 >/dev/null | tail -1
}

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
