#!/usr/bin/env bash
# Sound and MIDI benchmarks, played on a private PulseAudio server with a null
# sink (no sound card needed), against their targets:
#  - MIDI_ON plus MIDI_OFF (synthesizer, sound font and audio stream started
#    and stopped): 300 ms or less;
#  - processor time during MIDI_PLAY and PLAY_WAIT: 10 % of the wall time or less;
#  - peak memory that 100 MIDI_ON/MIDI_OFF cycles, and 1000 PLAYs, add over
#    one: under 20 MB each.
#   bench/devices/sound.sh [RUNS]     (builds the runtime first if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
command -v bc >/dev/null && [ -x /usr/bin/time ] || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq bc time >/dev/null
}
work="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cp "$root/bench/devices/"*.bas "$work/"
cd "$work"

# The server keeps everything in the work folder and reads no configuration.
HOME="$work" XDG_RUNTIME_DIR="$work" PULSE_RUNTIME_PATH="$work" PULSE_STATE_PATH="$work" \
  pulseaudio -n -F /dev/null --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
  --disable-shm=yes --load="module-null-sink sink_name=bench" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$work/native" > pulse.log 2>&1 &
server=$!
for _ in $(seq 100); do [ -S "$work/native" ] && break; sleep 0.05; done
[ -S "$work/native" ] || { echo "pulseaudio did not start:" >&2; cat pulse.log >&2; exit 1; }
export PULSE_SERVER="unix:$work/native"

# best (wall and processor times) and peak (memory).
source "$root/bench/measure.sh"

read -r w0 _ < <(best midi_cycles.bas 0)
read -r w10 _ < <(best midi_cycles.bas 10)
printf 'MIDI_ON + MIDI_OFF: %.0f ms (target <= 300)\n' "$(echo "($w10 - $w0) * 100" | bc -l)"

share() {  # program, what it does
  read -r setup_wall setup_cpu < <(best "$1" 0)
  read -r full_wall full_cpu < <(best "$1" 1)
  printf '%s: processor time %.1f %% of the wall time (target <= 10)\n' "$2" \
    "$(echo "($full_cpu - $setup_cpu) * 100 / ($full_wall - $setup_wall)" | bc -l)"
}
share midi_play.bas "MIDI_PLAY of a 4 s note"
share play_wait.bas "PLAY_WAIT of a 3 s sound"

growth() {  # program, few, many, what
  local few many
  few=$(peak "$1" "$2")
  many=$(peak "$1" "$3")
  printf '%s: peak memory %d kB after %s, %d kB after %s, growth %.1f MB (target < 20)\n' "$4" "$few" "$2" \
    "$many" "$3" "$(echo "($many - $few) / 1024" | bc -l)"
}
growth midi_cycles.bas 1 100 "MIDI_ON/MIDI_OFF cycles"
growth plays.bas 1 1000 "PLAYs"
