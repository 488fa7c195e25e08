#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal
# build, then the same suite built with AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
status=0
for variant in "" "--sanitize"; do
  scripts/build.sh $variant
  dir=build; [ -n "$variant" ] && dir=build-sanitize
  echo "== tests in $dir"
  (cd "$dir" && ctest --output-on-failure -j2 --timeout 120) || status=1
done
exit $status
