#!/usr/bin/env bash
# Start-up of the runtime: an empty program (PRINT 1) and one that makes a
# SCENE3D, headless. Prints perf's mean processor and wall-clock times of RUNS
# runs (20 by default), callgrind's instruction count of one run (steady on a
# busy machine) and the dynamic loader's symbol relocations at start-up. Needs the
# Debian packages linux-perf and valgrind (installed when missing).
# Usage: bench/startup.sh [RUNS] [ZOLTRAVEX]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-20}"
zx="${2:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
command -v perf >/dev/null && command -v valgrind >/dev/null || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq linux-perf valgrind >/dev/null
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'PRINT 1\n' > "$work/empty.bas"
printf 'SCENE3D 1\nPRINT 1\n' > "$work/scene.bas"

printf '%-8s %12s %12s %14s %12s\n' program "cpu ms" "wall ms" instructions relocations
for program in empty scene; do
  perf stat -r "$runs" -e task-clock -o "$work/perf.txt" "$zx" --headless "$work/$program.bas" > /dev/null
  cpu=$(awk '/task-clock/ { printf "%.1f", $1 }' "$work/perf.txt")
  wall=$(awk '/seconds time elapsed/ { printf "%.1f", $1 * 1000 }' "$work/perf.txt")
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$zx" --headless "$work/$program.bas" \
    > /dev/null 2> "$work/cg.txt"
  instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/cg.txt")
  # Those of the libraries loaded before main(); a library loaded later is not counted.
  relocations=$(LD_DEBUG=statistics "$zx" --headless "$work/$program.bas" 2>&1 > /dev/null |
    awk '/number of relocations/ { n += $NF; exit } END { print n }')
  printf '%-8s %12s %12s %14s %12s\n' "$program" "$cpu" "$wall" "$instructions" "$relocations"
done
