#!/usr/bin/env bash
# fake_shift.sh FILE SHIFT: TEST TOOL ONLY. Writes SHIFT into the bloom
# shift word (the fourth) of FILE's GNU hash section.
set -euo pipefail
file=$1
shift_value=$2
offset=$(readelf -SW "$file" | awk '$0 ~ /\.gnu\.hash/ { for (i = 1; i <= NF; i++) if ($i == ".gnu.hash") { print $(i + 3); exit } }')
[ -n "$offset" ] || { echo "fake_shift.sh: no .gnu.hash in $file" >&2; exit 1; }
printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((shift_value & 255)) $(((shift_value >> 8) & 255)) $(((shift_value >> 16) & 255)) $(((shift_value >> 24) & 255)))" |
  dd of="$file" bs=1 seek=$((0x$offset + 12)) conv=notrunc status=none
