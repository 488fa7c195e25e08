#!/usr/bin/env bash
# Runs every benchmark program with ZOLTRAVEX (headless), yabasic, brandy and
# Gambas' script runner (gbs3), checks that they agree on the result, and
# prints the best of a few runs of each with the ratio of ZOLTRAVEX to the
# fastest peer and the runtime's peak memory. Programs that end with
# TERMINATE also run with FORM0 shown, on a virtual display (Xvfb).
#   bench/run.sh [RUNS]        (builds the runtime first if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
missing=()
for tool in yabasic brandy bc; do command -v "$tool" >/dev/null || missing+=("$tool"); done
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v gbs3 >/dev/null || missing+=(gambas3-scripter)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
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

# The result in out.txt: the text itself when short, else its line count and checksum.
result() {
  if [ "$(wc -c < out.txt)" -le 200 ]; then tr -s ' \n' ' ' < out.txt
  else echo "$(wc -l < out.txt) lines, md5 $(md5sum < out.txt | cut -c1-12)"; fi
}

# brandy shows its output in a window of its own: its programs write
# result.txt, or print to its terminal (standard error, lines ended by CR LF,
# after the interpreter's own notes on its heap).
brandy_run() {
  rm -f result.txt
  SDL_VIDEODRIVER=dummy brandy -quit "$1" > /dev/null 2> terminal.txt
  if [ -f result.txt ]; then cat result.txt; else grep -v '^heap\.c:' terminal.txt | tr -d '\r'; fi
}

# A virtual display for the windowed runs, started once.
start_display() {
  [ -n "$xvfb" ] && return
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> display.txt > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
  export DISPLAY=":$(cat display.txt)"
}

# Peak resident memory in MB of one headless run of the runtime.
peak_mb() {
  /usr/bin/time -f '%M' -o peak.txt "$zx" --headless "$1" > /dev/null 2>&1
  echo "$(( $(tail -1 peak.txt) / 1024 ))"
}

printf '%-14s %9s %9s %9s %9s %9s %9s %8s\n' benchmark zoltravex windowed yabasic brandy gbs3 ratio peak_mb
worst=0
for program in "$root"/bench/programs/*.bas; do
  name=$(basename "$program" .bas)
  tz=$(best "$zx" --headless "$program"); rz=$(result)
  tw="-"; slowest=$tz
  if grep -q '^TERMINATE' "$program"; then
    start_display
    tw=$(best env QT_QPA_PLATFORM=xcb "$zx" "$program")
    (( $(echo "$tw > $slowest" | bc -l) )) && slowest=$tw
  fi
  ty=$(best yabasic "$root/bench/programs/$name.yab"); ry=$(result)
  tb=$(best brandy_run "$root/bench/programs/$name.bbc"); rb=$(result)
  tg=$(best gbs3 "$root/bench/programs/$name.gbs"); rg=$(result)
  note=""
  [ "$rz" = "$ry" ] || note="  (yabasic says '$ry', zoltravex '$rz')"
  [ "$rz" = "$rb" ] || note="$note  (brandy says '$rb', zoltravex '$rz')"
  [ "$rz" = "$rg" ] || note="$note  (gbs3 says '$rg', zoltravex '$rz')"
  fastest=$(printf '%s\n' "$ty" "$tb" "$tg" | sort -g | head -1)
  ratio=$(echo "$slowest / $fastest" | bc -l)
  printf '%-14s %9s %9s %9s %9s %9s %9.2f %8s%s\n' "$name" "$tz" "$tw" "$ty" "$tb" "$tg" "$ratio" "$(peak_mb "$program")" "$note"
  (( $(echo "$ratio > $worst" | bc -l) )) && worst=$ratio
done
printf 'worst ratio zoltravex / fastest peer: %.2f\n' "$worst"
