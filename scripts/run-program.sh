#!/usr/bin/env bash
# Installs what is missing, builds, and runs a ZOLTRAVEX program:
#   scripts/run-program.sh examples/hello.bas [--headless] [ARGS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
program="${1:?usage: scripts/run-program.sh FILE.bas [ARGS...]}"
shift
options=()
if [ "${1:-}" = "--headless" ] || [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  [ "${1:-}" = "--headless" ] && shift
  options=(--headless)
fi
exec "$root/build/zoltravex" "${options[@]}" "$program" "$@"
