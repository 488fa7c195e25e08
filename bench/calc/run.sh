#!/usr/bin/env bash
# The spreadsheet on LibreOffice Calc: the time EXCEL_START takes (target
# 10 s), and 1,000 EXCEL_WRITE plus 1,000 EXCEL_READ$ (target 5 s), best of
# RUNS runs (3 by default). The program prints a line at each moment; the
# lines are stamped as they arrive.
#   bench/calc/run.sh [RUNS]        (builds the runtime first if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] && [ -x "$(dirname "$zx")/zoltravex-calc" ] || "$root/scripts/build.sh" >/dev/null
command -v soffice >/dev/null || { echo "LibreOffice Calc is not installed (no soffice on PATH)" >&2; exit 1; }
if ! command -v bc >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq bc >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

best_start=""; best_cells=""
for run in $(seq "$runs"); do
  t0=$(date +%s.%N)
  # Line-buffered output, each line stamped on arrival.
  stdbuf -oL "$zx" --headless "$root/bench/calc/cells.bas" 2>/dev/null |
    while IFS= read -r line; do echo "$(date +%s.%N) $line"; done > stamps.txt
  at() { awk -v m="$1" '$2 == m { print $1 }' stamps.txt; }
  grep -q "read 1500" stamps.txt || { echo "run $run: unexpected output:" >&2; cat stamps.txt >&2; exit 1; }
  start=$(echo "$(at started) - $t0" | bc -l)
  cells=$(echo "$(at read) - $(at workbook)" | bc -l)
  printf 'run %d: EXCEL_START %.2f s, 2,000 cell calls %.2f s\n' "$run" "$start" "$cells"
  if [ -z "$best_start" ] || (( $(echo "$start < $best_start" | bc -l) )); then best_start=$start; fi
  if [ -z "$best_cells" ] || (( $(echo "$cells < $best_cells" | bc -l) )); then best_cells=$cells; fi
done
verdict() { (( $(echo "$1 <= $2" | bc -l) )) && echo "ok" || echo "OVER TARGET"; }
printf '%-40s %8.2f s   target %5.1f s   %s\n' "EXCEL_START" "$best_start" 10 "$(verdict "$best_start" 10)"
printf '%-40s %8.2f s   target %5.1f s   %s\n' "1,000 EXCEL_WRITE + 1,000 EXCEL_READ\$" "$best_cells" 5 \
  "$(verdict "$best_cells" 5)"
printf '%-40s %8.2f ms\n' "per cell call" "$(echo "$best_cells * 1000 / 2000" | bc -l)"
