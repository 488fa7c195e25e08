#!/usr/bin/env bash
# 3D benchmarks on a virtual display with Mesa's software renderer (llvmpipe):
#  - frames per second of 1000 cubes with the camera circling, 640 x 480
#    (target: 25 or more), frames counted as the scenes draw them;
#  - frames per second of 1000 cubes each moved and turned by the program
#    every frame (target: 20 or more);
#  - frames per second of 100 boxes with all 4950 pairs tested for
#    collisions every frame (target: 20 or more);
#  - frames per second of 50 actors of actor.md2, each playing its first
#    animation, with the camera circling, 640 x 480 (target: 30 or more);
#  - memory that 10000 cubes add to an empty scene (target: 100 MB or less);
#  - memory that 50 meshes of one model file add over one (target: 5 MB or less).
#   bench/3d/run.sh            (builds the runtime first if needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
zx="${ZOLTRAVEX:-$root/build/zoltravex}"
[ -x "$zx" ] || "$root/scripts/build.sh" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/bench/3d/"*.bas "$root/examples/assets3d/actor.md2" "$root/examples/assets3d/skin.bmp" "$work/"
cd "$work"

# Runs a program on its own virtual display; prints its statistics line.
stats() {
  QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 ZOLTRAVEX_3D_STATS=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$zx" --headless "$@" 2>&1 >/dev/null | grep '^3d-stats'
}
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }

line=$(stats circling.bas)
fps=$(echo "$line" | field fps)
echo "1000 cubes, camera circling, 640x480: $(echo "$line" | field frames) frames, $fps frames/s (target >= 25)"

line=$(stats moving.bas)
echo "1000 cubes moved and turned every frame, 640x480: $(echo "$line" | field frames) frames, $(echo "$line" | field fps) frames/s (target >= 20)"

line=$(stats colliding.bas)
echo "100 boxes, 4950 pairs tested every frame, 640x480: $(echo "$line" | field frames) frames, $(echo "$line" | field fps) frames/s (target >= 20)"

line=$(stats actors.bas)
fps=$(echo "$line" | field fps)
echo "50 animated actors, camera circling, 640x480: $(echo "$line" | field frames) frames, $fps frames/s (target >= 30)"

empty=$(stats cubes.bas 0 | field peak_kb)
full=$(stats cubes.bas 10000 | field peak_kb)
echo "10000 cubes add $(( (full - empty) / 1024 )) MB (target <= 100)"

one=$(stats meshes.bas 1 | field peak_kb)
fifty=$(stats meshes.bas 50 | field peak_kb)
echo "50 meshes of one file add $(( (fifty - one) / 1024 )) MB over one (target <= 5)"
