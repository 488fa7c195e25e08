#!/usr/bin/env bash
# Builds ZOLTRAVEX into build/ (or build-sanitize/ with --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  # The sanitizer build also runs the fuzzer among its tests (label "fuzz").
  flags=(-DZX_SANITIZE=ON -DZX_FUZZ_TESTS=ON)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" -j2
