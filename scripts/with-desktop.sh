#!/usr/bin/env bash
# Runs a command on a desktop of its own: a new Xvfb server on a free display
# number, with the openbox window manager. Both are stopped when the command
# ends, whatever way it ends; the command's exit status is returned.
#   scripts/with-desktop.sh COMMAND [ARGS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/zx-desktop.XXXXXX")"
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server picks a free display number itself and writes it to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
read -r -t 20 number <"$work/display" || true
if [ -z "$number" ]; then
  echo "$0: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY

HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Ready when openbox has announced itself on the root window.
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "$0: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 2; }
  sleep 0.05
done

# Should this script be killed outright (a test timeout), the server and the
# window manager still go: a watchdog stops them once it is gone.
(
  while kill -0 $$ 2>/dev/null; do sleep 1; done
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
) </dev/null >/dev/null 2>&1 &

export QT_QPA_PLATFORM=xcb
# Qt wants a private runtime directory; the desktop's own will do.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
status=0
"$@" || status=$?
exit $status
