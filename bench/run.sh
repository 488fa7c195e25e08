#!/usr/bin/env bash
# Runs every benchmark program with ZOLTRAVEX (headless), yabasic and brandy,
# checks that they agree on the result, and prints the best of a few runs of
# each with the ratio of ZOLTRAVEX to the faster peer.
#   bench/run.sh [RUNS]        (builds the runtime first if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
missing=()
for tool in yabasic brandy bc; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# Best wall-clock time in seconds of $runs runs of a command; its output goes to out.txt.
best() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end t
    start=$(date +%s.%N)
    "$@" > out.txt 2> err.txt || { echo "failed: $*" >&2; cat err.txt >&2; exit 1; }
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
  done
  printf '%.3f' "$best"
}

# brandy shows its output in a window of its own: its programs write result.txt.
brandy_run() { SDL_VIDEODRIVER=dummy brandy -quit "$1" > /dev/null; cat result.txt; }

printf '%-14s %9s %9s %9s %9s\n' benchmark zoltravex yabasic brandy ratio
worst=0
for program in "$root"/bench/programs/*.bas; do
  name=$(basename "$program" .bas)
  tz=$(best "$zx" --headless "$program"); rz=$(tr -s ' \n' ' ' < out.txt)
  ty=$(best yabasic "$root/bench/programs/$name.yab"); ry=$(tr -s ' \n' ' ' < out.txt)
  tb=$(best brandy_run "$root/bench/programs/$name.bbc"); rb=$(tr -s ' \n' ' ' < out.txt)
  note=""
  [ "$rz" = "$ry" ] || note="  (yabasic says '$ry', zoltravex '$rz')"
  [ "$rz" = "$rb" ] || note="$note  (brandy says '$rb', zoltravex '$rz')"
  faster=$(echo "if ($ty < $tb) $ty else $tb" | bc -l)
  ratio=$(echo "$tz / $faster" | bc -l)
  printf '%-14s %9s %9s %9s %9.2f%s\n' "$name" "$tz" "$ty" "$tb" "$ratio" "$note"
  (( $(echo "$ratio > $worst" | bc -l) )) && worst=$ratio
done
printf 'worst ratio zoltravex / faster peer: %.2f\n' "$worst"
