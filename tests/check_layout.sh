#!/usr/bin/env bash
# check_layout.sh DIR: the folder a user puts on the path holds the system's
# modules (bn*), the two host stand-ins, the modules' help files and the
# library of the process's shared state, and no test tool or benchmark.
set -u
dir=$1
status=0
count=0
for f in "$dir"/*; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  case "$name" in
    bn*.mex | kernel_standin.mex | sfun_host.mex) count=$((count + 1)) ;;
    libbrannic_process.so) ;;
    *.m)
      if [ ! -e "$dir/${name%.m}.mex" ]; then
        echo "$name: not the help of a module here"
        status=1
      fi ;;
    *) echo "$name: not one of the system's modules"; status=1 ;;
  esac
done
for want in bnnetwork.mex bnwnetwork.mex kernel_standin.mex sfun_host.mex libbrannic_process.so; do
  [ -e "$dir/$want" ] || { echo "$want missing"; status=1; }
done
echo "$dir: $count modules"
exit $status
