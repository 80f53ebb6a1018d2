#!/usr/bin/env bash
# check_exports.sh DIR...: every module in the folders exports mexFunction and
# nothing else.
set -u
[ $# -gt 0 ] || { echo "usage: check_exports.sh DIR..." >&2; exit 2; }
status=0
for dir in "$@"; do
  count=0
  for f in "$dir"/*.mex; do
    [ -e "$f" ] || continue
    count=$((count + 1))
    syms=$(nm -D --defined-only "$f" | awk '{print $3}' | sort -u)
    if [ "$syms" != "mexFunction" ]; then
      echo "$(basename "$f") exports: $(echo $syms)"
      status=1
    fi
  done
  [ "$count" -gt 0 ] || { echo "no modules in $dir"; status=1; }
  echo "$dir: $count modules export only mexFunction"
done
exit $status
