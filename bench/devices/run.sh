#!/usr/bin/env bash
# The device benchmarks (headless): wall-clock time, processor time and peak
# memory of each program, with what its work took beyond an empty program's
# start and end, against the targets:
#   bench/devices/run.sh [RUNS]      (builds the runtime and test libraries first if needed)
# The port programs use the fake port library of the tests, the library
# calls the tests' shared library; neither touches a device. Their loops run
# 10,000,000 times, so that the clock's resolution does not blur the ratio
# of 1,000,000 statements against 1,000,000 others.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
build="${ZOLTRAVEX_BUILD:-$root/build}"
zx="$build/zoltravex"
port="$build/tests/libzx_fakeport.so"
lib="$build/tests/libzx_testlib.so"
if [ ! -x "$zx" ] || [ ! -f "$port" ] || [ ! -f "$lib" ]; then
  cmake --build "$build" -j2 --target zoltravex zx_fakeport zx_testlib >/dev/null
fi
command -v bc >/dev/null && [ -x /usr/bin/time ] || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq bc time >/dev/null
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/bench/devices/*.bas "$work/"
cp "$lib" "$work/libzx_testlib.so"
cd "$work"
export ZOLTRAVEX_PORT_LIBRARY="$port"

# Best wall-clock and processor times (s) and the largest peak memory (kB) of
# $runs runs: "wall cpu peak".
measure() {
  local wall="" cpu="" peak=0
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %U %S %M' -o times.txt "$zx" --headless "$1" > out.txt 2> err.txt ||
      { echo "failed: $1" >&2; cat err.txt >&2; exit 1; }
    read -r w u s m < times.txt
    local c
    c=$(echo "$u + $s" | bc -l)
    if [ -z "$wall" ] || (( $(echo "$w < $wall" | bc -l) )); then wall=$w; fi
    if [ -z "$cpu" ] || (( $(echo "$c < $cpu" | bc -l) )); then cpu=$c; fi
    (( m > peak )) && peak=$m
  done
  echo "$wall $cpu $peak"
}

failures=0
verdict() {  # condition (bc), description
  if (( $(echo "$1" | bc -l) )); then echo "  ok: $2"; else echo "  MISSED: $2"; failures=$((failures + 1)); fi
}

read -r e_wall e_cpu e_peak < <(measure empty.bas)
printf '%-16s wall %6.2f s  cpu %6.2f s  peak %7d kB\n' empty "$e_wall" "$e_cpu" "$e_peak"
declare -A wall cpu
for p in port_out port_assign dll_call bin_and execute_true execute_sleep; do
  read -r w c m < <(measure "$p.bas")
  wall[$p]=$(echo "$w - $e_wall" | bc -l)
  cpu[$p]=$(echo "$c - $e_cpu" | bc -l)
  printf '%-16s wall %6.2f s  cpu %6.2f s  peak %7d kB  (work: wall %.3f s, cpu %.3f s)\n' \
    "$p" "$w" "$c" "$m" "${wall[$p]}" "${cpu[$p]}"
done

echo "targets:"
ratio=$(echo "${cpu[port_out]} / ${cpu[port_assign]}" | bc -l)
verdict "$ratio <= 2" "$(printf '1,000,000 PARALLEL_OUT (%.3f s) within twice the loop with an assignment (%.2f times, by processor time)' "$(echo "${cpu[port_out]} / 10" | bc -l)" "$ratio")"
ratio=$(echo "${cpu[dll_call]} / ${cpu[bin_and]}" | bc -l)
verdict "$ratio <= 2" "$(printf '1,000,000 DLL_CALL2 (%.3f s) within twice the loop calling BIN_AND (%.2f times, by processor time)' "$(echo "${cpu[dll_call]} / 10" | bc -l)" "$ratio")"
verdict "${wall[execute_true]} <= 2" "$(printf '100 EXECUTE_WAIT "true" within 2 s (%.2f s)' "${wall[execute_true]}")"
share=$(echo "100 * ${cpu[execute_sleep]} / ${wall[execute_sleep]}" | bc -l)
verdict "$share <= 5" "$(printf 'processor time during EXECUTE_WAIT "sleep 2" at most 5 %% of the wall time (%.1f %%)' "$share")"
exit $((failures > 0))
