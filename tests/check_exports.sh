#!/usr/bin/env bash
# Every module exports mexFunction and nothing else.
set -u
dir=$1
status=0
count=0
for f in "$dir"/*.mex; do
  count=$((count + 1))
  syms=$(nm -D --defined-only "$f" | awk '{print $3}' | sort -u)
  if [ "$syms" != "mexFunction" ]; then
    echo "$(basename "$f") exports: $(echo $syms)"
    status=1
  fi
done
[ "$count" -gt 0 ] || { echo "no modules in $dir"; exit 1; }
echo "$count modules export only mexFunction"
exit $status
