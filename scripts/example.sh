#!/usr/bin/env bash
# Sets up, builds and runs the main example.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" normal
cd "$top"
octave-cli --no-gui --norc --no-history --no-window-system --quiet --eval \
  "addpath('$top/build/mex', '$top/host/simulink', '$top/host/kernel', '$top/examples'); message_road(${BRANNIC_PROTOCOL:-1})"
