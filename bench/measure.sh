# Timing helpers shared by the benchmark scripts; sourced after $zx (the
# runtime) and $runs are set, in the folder where the programs run.

# Best wall-clock and processor times in seconds of $runs headless runs of a
# program with an argument: "wall cpu". On a busy machine the processor time
# is the steadier figure.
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

# Peak resident memory in kB of one headless run.
peak() {
  /usr/bin/time -f %M "$zx" --headless "$@" 2>&1 >/dev/null | tail -1
}
