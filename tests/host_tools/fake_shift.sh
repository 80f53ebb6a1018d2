#!/usr/bin/env bash
# fake_shift.sh FILE SHIFT: TEST TOOL ONLY. Writes SHIFT into the bloom
# shift word (the fourth) of FILE's GNU hash section, and sets every bit of
# its bloom filter, so that only the shift can keep a lookup from going on.
set -euo pipefail
file=$1
value=$2
offset=$(readelf -SW "$file" | awk '{ for (i = 1; i <= NF; i++) if ($i == ".gnu.hash") { print $(i + 3); exit } }')
[ -n "$offset" ] || { echo "fake_shift.sh: no .gnu.hash in $file" >&2; exit 1; }
start=$((0x$offset))
words=$(od -An -tu4 -j $((start + 8)) -N4 "$file" | tr -d ' ')
le32() { printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"; }
le32 "$value" | dd of="$file" bs=1 seek=$((start + 12)) conv=notrunc status=none
head -c $((words * 8)) /dev/zero | tr '\0' '\377' | dd of="$file" bs=1 seek=$((start + 16)) conv=notrunc status=none
