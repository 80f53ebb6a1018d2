#!/usr/bin/env bash
# check_exports.sh [--tables "NAME..."] DIR...: every module in the folders
# exports mexFunction and nothing else, but for the modules named in
# --tables (block modules and test tools with a method table), which export
# exactly mexFunction and brannic_block_methods.
set -u
tables=""
if [ "${1:-}" = "--tables" ]; then
  tables=" ${2:-} "
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: check_exports.sh [--tables \"NAME...\"] DIR..." >&2; exit 2; }
status=0
for dir in "$@"; do
  count=0
  for f in "$dir"/*.mex; do
    [ -e "$f" ] || continue
    count=$((count + 1))
    name=$(basename "$f" .mex)
    syms=$(nm -D --defined-only "$f" | awk '{print $3}' | sort -u | tr '\n' ' ')
    want="mexFunction "
    case "$tables" in *" $name "*) want="brannic_block_methods mexFunction " ;; esac
    if [ "$syms" != "$want" ]; then
      echo "$name.mex exports: $syms(wanted: $want)"
      status=1
    fi
  done
  [ "$count" -gt 0 ] || { echo "no modules in $dir"; status=1; }
  echo "$dir: $count modules export what they should"
done
exit $status
