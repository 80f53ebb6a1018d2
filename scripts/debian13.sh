#!/usr/bin/env bash
# Runs the test command (scripts/test.sh) once more on a fresh Debian 13
# system: a minimal debootstrap of trixie in a new temporary folder (under
# ${TMPDIR:-/tmp}), with only git added, into which the checkout's HEAD is
# cloned. scripts/setup.sh then installs everything else, as on a new user's
# machine. Needs root (through sudo otherwise) and network access to Debian's
# mirrors; BRANNIC_DEBIAN_MIRROR picks a mirror, BRANNIC_KEEP_CHROOT=1 keeps
# the system afterwards (unmounted) for a look inside.
#
# Everything from debootstrap on runs in a mount and pid namespace of its
# own, so the kernel takes down every mount and process of the run when the
# script dies, SIGKILL included; the host never sees those mounts at all.
set -euo pipefail

# Checked before anything else runs, so that it needs no command at all.
if [ "$EUID" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "debian13.sh: needs root (run it as root or through sudo)" >&2
    exit 1
  fi
  pass=(BRANNIC_DEBIAN_MIRROR="${BRANNIC_DEBIAN_MIRROR:-}" BRANNIC_KEEP_CHROOT="${BRANNIC_KEEP_CHROOT:-}")
  # An empty TMPDIR would reach every program of the run.
  [ -z "${TMPDIR:-}" ] || pass+=(TMPDIR="$TMPDIR")
  # sudo does not pass SIGKILL on; the death signal makes the root side
  # follow sudo when it is killed.
  exec sudo env "${pass[@]}" setpriv --pdeathsig KILL -- bash "$0" "$@"
fi
# debootstrap lives in sbin, which a plain user's PATH may lack under sudo.
export PATH="$PATH:/usr/sbin:/sbin"

# The part that runs inside the namespaces, as their pid 1.
inside() {
  local work=$1 host_mnt=$2 top=$3
  local root=$work/root
  # It mounts on top of what it is given; never where the host can see it.
  if [ "$$" -ne 1 ] || [ "$(readlink /proc/self/ns/mnt)" = "$host_mnt" ]; then
    echo "debian13.sh: not in a namespace of its own; nothing mounted" >&2
    exit 1
  fi

  # A /dev of the system's own, made before debootstrap so that it never
  # writes device nodes to the disk. Binding a node from the host is only
  # for where mknod is not allowed.
  mkdir -p "$root/dev"
  mount -t tmpfs -o mode=755,nosuid,noexec,size=1m dev "$root/dev"
  local spec name major minor
  for spec in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$spec"
    if ! mknod -m 666 "$root/dev/$name" c "$major" "$minor" 2>/dev/null; then
      touch "$root/dev/$name"
      mount --bind "/dev/$name" "$root/dev/$name"
    fi
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  ln -s pts/ptmx "$root/dev/ptmx"

  echo "== Debian 13: debootstrap"
  local start=$SECONDS mirror=()
  [ -n "${BRANNIC_DEBIAN_MIRROR:-}" ] && mirror=("$BRANNIC_DEBIAN_MIRROR")
  debootstrap --variant=minbase --include=git,ca-certificates trixie "$root" "${mirror[@]}" \
    >"$work/debootstrap.log" 2>&1 || {
    # Its own log tells what failed when the output does not.
    tail -n 30 "$work/debootstrap.log" >&2
    tail -n 5 "$root/debootstrap/debootstrap.log" >&2 2>/dev/null || true
    exit 1
  }
  echo "($((SECONDS - start)) s)"

  # After debootstrap, which unmounts these on its way out and whose plain
  # ln -sf would follow a link to a folder. The console is the host's.
  rm -f "$root/dev/console"
  mountpoint -q "$root/dev/pts" ||
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  mountpoint -q "$root/dev/shm" || mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  ln -sfn pts/ptmx "$root/dev/ptmx"
  ln -sfn /proc/self/fd "$root/dev/fd"
  ln -sfn /proc/self/fd/0 "$root/dev/stdin"
  ln -sfn /proc/self/fd/1 "$root/dev/stdout"
  ln -sfn /proc/self/fd/2 "$root/dev/stderr"
  rm -f "$root/etc/resolv.conf"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"

  # What was committed, not the work tree. Under sudo the checkout belongs
  # to someone else, which git accepts only when told.
  local git=(git -c safe.directory="$top") head
  head=$("${git[@]}" -C "$top" rev-parse HEAD)
  "${git[@]}" clone --quiet --no-checkout "$top" "$root/root/brannic"
  git -C "$root/root/brannic" checkout --quiet --detach "$head"

  echo "== Debian 13: scripts/test.sh at ${head:0:7}"
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/brannic && status=0 && bash scripts/test.sh || status=$?
      ! command -v octave-cli >/dev/null || octave-cli --no-history --version | head -n 1
      exit $status'
}
if [ "${1:-}" = --inside ]; then
  shift
  inside "$@"
  exit
fi

top=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v debootstrap >/dev/null 2>&1; then
  echo "Installing: debootstrap"
  env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/brannic-debian13.XXXXXX")
# root becomes /, which every user of the system has to get through.
mkdir -m 755 "$work/root"
ns=
cleanup() {
  set +e
  if [ -n "$ns" ]; then
    kill -KILL "$ns" 2>/dev/null
    wait "$ns" 2>/dev/null
  fi
  # The mounts were only ever in the namespace, so this removes files alone.
  if [ -n "${BRANNIC_KEEP_CHROOT:-}" ]; then
    echo "debian13.sh: kept $work/root"
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# unshare ignores SIGTERM and SIGINT, so this shell stays in front to take
# them. The death signal takes unshare down with this shell, SIGKILL
# included; --kill-child then kills the namespace's pid 1, and the kernel
# kills all else in it and drops its mounts.
setpriv --pdeathsig KILL -- \
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
  bash "$0" --inside "$work" "$(readlink /proc/self/ns/mnt)" "$top" &
ns=$!
status=0
wait "$ns" || status=$?
ns=
exit "$status"
