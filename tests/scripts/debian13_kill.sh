#!/usr/bin/env bash
# Kills scripts/debian13.sh where a stray mount or process would hurt most
# and checks that nothing it made outlives it: not a mount (on the host or
# in any namespace), not a process; and that its system never had the
# host's /dev tree. Also checks what it does without root.
#
# Not part of CTest: it needs root and network access to Debian's mirrors,
# and makes three debootstraps (a few minutes). Run it from a checkout:
#   sudo bash tests/scripts/debian13_kill.sh
# BRANNIC_DEBIAN_MIRROR is passed on to the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
script=$top/scripts/debian13.sh
if [ "$EUID" -ne 0 ]; then
  echo "debian13_kill.sh: needs root" >&2
  exit 1
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/debian13-kill.XXXXXX")
run=
finish() {
  set +e
  if [ -n "$run" ]; then
    kill -KILL "$run" 2>/dev/null
    wait "$run" 2>/dev/null
  fi
  # Only a folder that nobody has anything mounted in.
  if [ -z "$(seeing_mounts_in "$scratch")" ]; then
    rm -rf --one-file-system "$scratch"
  else
    echo "debian13_kill.sh: mounts under $scratch; left in place" >&2
  fi
}
trap finish EXIT

failed=
fail() {
  echo "FAIL: $*"
  failed=1
}

# Fills parent[pid] for every process now.
declare -A parent
snapshot() {
  local s key val
  parent=()
  for s in /proc/[0-9]*/status; do
    { while read -r key val; do
        if [ "$key" = PPid: ]; then
          s=${s#/proc/}
          parent[${s%/status}]=$val
          break
        fi
      done <"$s"; } 2>/dev/null || true
  done
}
# Pids whose parent is $1, from the last snapshot.
children() {
  local p
  for p in "${!parent[@]}"; do
    [ "${parent[$p]}" != "$1" ] || echo "$p"
  done
}
descendants() {
  local c
  for c in $(children "$1"); do
    echo "$c"
    descendants "$c"
  done
}
# "pid starttime", so that a reused pid is not taken for a survivor.
identity() {
  local pid=$1 stat
  { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || return 0
  # shellcheck disable=SC2086
  set -- ${stat##*) }
  echo "$pid ${20}"
}
alive() {
  [ -n "$1" ] && [ "$(identity "${1%% *}")" = "$1" ]
}
# Pids whose namespace of kind $1 is $2.
in_ns() {
  { ls -l /proc/[0-9]*/ns/"$1" 2>/dev/null || true; } | grep -F -- "-> $2" |
    sed 's|.* /proc/\([0-9]*\)/ns/.*|\1|' || true
}
# Pids of processes that see a mount under $1.
seeing_mounts_in() {
  { grep -lF -- " $1/" /proc/[0-9]*/mountinfo 2>/dev/null || true; } |
    sed 's|/proc/\([0-9]*\)/.*|\1|'
}
# Waits up to $1 seconds for the command after it to succeed.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 1
  done
}

# The run's folder, the only one in its TMPDIR.
work_of() {
  local d
  for d in "$tmp"/*; do
    [ -d "$d" ] && echo "$d"
  done
  return 0
}
has_folder() {
  [ -n "$(work_of)" ]
}

# Sets init to the host pid of the namespaces' pid 1, once it is there:
# the child of unshare, which is the child of the script.
find_init() {
  local u
  init=
  snapshot
  for u in $(children "$run"); do
    init=$(children "$u" | head -n 1)
    [ -z "$init" ] || return 0
  done
  return 1
}

# Pids in the run's pid namespace whose command line matches $1.
ns_running() {
  local p
  for p in $(in_ns pid "$pidns"); do
    tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline" | grep -qE -- "$1" && echo "$p"
  done
  return 0
}
debootstrap_mounted_proc() {
  grep -qF -- " $work/root/proc " "/proc/$init/mountinfo" 2>/dev/null &&
    [ -n "$(ns_running debootstrap)" ]
}
tests_running() {
  [ -n "$(ns_running '^bash scripts/test\.sh')" ]
}

# The system's /dev as its pid 1 sees it: a tmpfs of its own, and nothing
# under the system that is a tree of the host's /dev (single nodes may be
# bound where mknod is refused).
check_dev() {
  local host
  host=$(awk '$5 == "/dev" || index($5, "/dev/") == 1 { printf "%s ", $3 }' /proc/self/mountinfo)
  awk -v root="$work/root" -v host=" $host" '
    { split($0, halves, " - "); split(halves[2], tail, " ") }
    $5 == root "/dev" {
      seen = 1
      if (tail[1] != "tmpfs" || index(host, " " $3 " ")) { print "  /dev is " tail[1] " " $3; bad = 1 }
    }
    index($5, root "/") == 1 && index(host, " " $3 " ") && $4 == "/" {
      print "  the host'"'"'s " $3 " at " $5; bad = 1
    }
    index($5, root "/") == 1 && tail[1] == "devtmpfs" { print "  devtmpfs at " $5; bad = 1 }
    END { if (!seen) print "  no /dev mounted"; exit bad || !seen }
  ' "/proc/$init/mountinfo" || fail "$1: the system's /dev"
}

# Each of $2 (point:type, the point in the system) is mounted in the
# run's namespace.
check_mounted() {
  local want point type
  for want in $2; do
    point=${want%%:*} type=${want#*:}
    awk -v at="$work/root$point" -v type="$type" '
      { split($0, halves, " - "); split(halves[2], tail, " ") }
      $5 == at && tail[1] == type { found = 1 }
      END { exit !found }
    ' "/proc/$init/mountinfo" || fail "$1: no $type at $point"
  done
}

# While the run goes on: its mounts are in its namespace and nowhere else.
check_confined() {
  local p
  for p in $(seeing_mounts_in "$work"); do
    [ "$(readlink "/proc/$p/ns/mnt")" = "$mntns" ] ||
      fail "$1: pid $p, outside the run's namespace, sees its mounts"
  done
  ! grep -qF -- " $work/" /proc/self/mountinfo || fail "$1: its mounts show on the host"
}

# Nothing of the run left: no process of its namespaces or that it started,
# and no mount under its folder seen by anyone.
gone() {
  local s
  [ -z "$(in_ns pid "$pidns")" ] || return 1
  [ -z "$(in_ns mnt "$mntns")" ] || return 1
  for s in "${started[@]}"; do
    ! alive "$s" || return 1
  done
  [ -z "$(seeing_mounts_in "$work")" ]
}
check_gone() {
  local s
  if within 5 gone; then
    left=
  else
    left=1
    fail "$1: left behind after 5 s:"
    echo "  in its pid namespace: $(in_ns pid "$pidns" | tr '\n' ' ')"
    echo "  in its mount namespace: $(in_ns mnt "$mntns" | tr '\n' ' ')"
    echo "  seeing mounts under $work: $(seeing_mounts_in "$work" | tr '\n' ' ')"
    for s in "${started[@]}"; do
      ! alive "$s" || echo "  alive: $s $(tr '\0' ' ' 2>/dev/null <"/proc/${s%% *}/cmdline")"
    done
  fi
  ! grep -qF -- " $work/" /proc/self/mountinfo || fail "$1: a mount under $work on the host"
}

stop_run() {
  kill -KILL "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  run=
}

# case_kill NAME SIGNAL POINT MOUNTS STATUS FOLDER: starts the script in a
# TMPDIR of its own, checks once the command POINT succeeds that MOUNTS are
# there, sends it SIGNAL, and wants it to end with STATUS, leaving nothing
# behind and its folder "removed" or "left".
case_kill() {
  local name=$1 signal=$2 point=$3 mounts=$4 want=$5 folder=$6 status=0 p
  tmp=$scratch/$name
  mkdir "$tmp"
  TMPDIR=$tmp bash "$script" >"$tmp.log" 2>&1 &
  run=$!
  echo "== $name"
  if ! within 60 has_folder || ! within 60 find_init; then
    fail "$name: did not start"; tail -n 20 "$tmp.log"; stop_run; return
  fi
  work=$(work_of)
  case "$work" in
    "$top"/*) fail "$name: the system is made in the checkout" ;;
  esac
  pidns=$(readlink "/proc/$init/ns/pid")
  mntns=$(readlink "/proc/$init/ns/mnt")
  [ "$pidns" != "$(readlink /proc/self/ns/pid)" ] || fail "$name: no pid namespace of its own"
  [ "$mntns" != "$(readlink /proc/self/ns/mnt)" ] || fail "$name: no mount namespace of its own"
  if ! within 1500 "$point"; then
    fail "$name: never got to $point"; tail -n 20 "$tmp.log"; stop_run; return
  fi
  snapshot
  started=()
  for p in "$run" $(descendants "$run"); do
    p=$(identity "$p")
    [ -z "$p" ] || started+=("$p")
  done
  check_mounted "$name" "$mounts"
  check_dev "$name"
  check_confined "$name"
  echo "$name: at $point; SIG$signal to $run"
  kill "-$signal" "$run"
  wait "$run" || status=$?
  run=
  [ "$status" -eq "$want" ] || fail "$name: ended with $status, not $want"
  check_gone "$name"
  if [ "$folder" = removed ]; then
    [ ! -e "$work" ] || fail "$name: $work left after the run"
  elif [ -z "$left" ]; then
    # Nothing is mounted in it, so it goes like any folder.
    rm -rf --one-file-system "$work"
  fi
}

# No root: the script says so in one line when there is no sudo, and goes
# through sudo when there is one.
no_root() {
  local copy=$scratch/copy/scripts/debian13.sh bin=$scratch/bin args=$scratch/sudo.args
  local out status=0
  echo "== no root"
  mkdir -p "$(dirname "$copy")" "$bin"
  cp "$script" "$copy"
  chmod -R a+rX "$scratch"
  out=$(cd / && setpriv --reuid=65534 --regid=65534 --clear-groups -- \
    /usr/bin/env -i PATH="$scratch/empty" /bin/bash "$copy" 2>&1) || status=$?
  [ "$status" -ne 0 ] || fail "no root, no sudo: exit status 0"
  [ "$out" = "debian13.sh: needs root (run it as root or through sudo)" ] ||
    fail "no root, no sudo: said '$out'"
  # A sudo that only writes down what it was asked to run.
  printf '#!/bin/bash\nprintf "%%s\\n" "$@" >%q\n' "$args" >"$bin/sudo"
  chmod 755 "$bin/sudo"
  : >"$args"
  chown 65534 "$args"
  status=0
  (cd / && setpriv --reuid=65534 --regid=65534 --clear-groups -- \
    /usr/bin/env -i PATH="$bin" BRANNIC_DEBIAN_MIRROR=http://mirror.invalid/debian \
    /bin/bash "$copy" one two) >/dev/null 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "no root, sudo: exit status $status"
  out=$(tr '\n' ' ' <"$args")
  case "$out" in
    *BRANNIC_DEBIAN_MIRROR=http://mirror.invalid/debian*"bash $copy one two ") ;;
    *) fail "no root, sudo: ran sudo with '$out'" ;;
  esac
}

no_root
chroot_mounts="/dev:tmpfs /dev/pts:devpts /dev/shm:tmpfs /proc:proc"
case_kill kill-in-debootstrap KILL debootstrap_mounted_proc "/dev:tmpfs /proc:proc" 137 left
case_kill kill-in-tests KILL tests_running "$chroot_mounts" 137 left
case_kill term-in-tests TERM tests_running "$chroot_mounts" 143 removed

if [ -n "$failed" ]; then
  echo "debian13_kill.sh: FAILED"
  exit 1
fi
echo "debian13_kill.sh: passed"
