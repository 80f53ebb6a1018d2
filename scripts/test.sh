#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal suite, then the same tests
# against a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)
bash "$top/scripts/setup.sh"
status=0
for flavour in normal asan; do
  dir="$top/build"; [ "$flavour" = asan ] && dir="$top/build-asan"
  echo "== $flavour suite"
  bash "$top/scripts/build.sh" "$flavour"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure) || status=1
done
exit $status
