#!/usr/bin/env bash
# build.sh [normal|asan]: configures and builds one flavour into build/ or build-asan/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-normal}
jobs=$(nproc 2>/dev/null || echo 4)
case "$flavour" in
  normal) dir="$top/build"; opts=() ;;
  asan) dir="$top/build-asan"; opts=(-DBRANNIC_SANITIZE=ON) ;;
  *) echo "usage: build.sh [normal|asan]" >&2; exit 2 ;;
esac
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opts[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" >/dev/null
