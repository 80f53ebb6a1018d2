#!/usr/bin/env bash
# Runs the test command (scripts/test.sh) once more on a fresh Debian 13
# system: a minimal debootstrap of trixie in a git-ignored folder of the
# checkout, with only git added, into which the checkout's HEAD is cloned.
# scripts/setup.sh then installs everything else, as on a new user's machine.
# Needs root (through sudo otherwise) and network access to Debian's mirrors;
# BRANNIC_DEBIAN_MIRROR picks a mirror, BRANNIC_KEEP_CHROOT=1 keeps the
# system afterwards (unmounted) for a look inside.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo env BRANNIC_DEBIAN_MIRROR="${BRANNIC_DEBIAN_MIRROR:-}" \
    BRANNIC_KEEP_CHROOT="${BRANNIC_KEEP_CHROOT:-}" bash "$0" "$@"
fi
if ! command -v debootstrap >/dev/null 2>&1; then
  echo "Installing: debootstrap"
  env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
fi
# debootstrap lives in sbin, which a plain user's PATH may lack under sudo.
export PATH="$PATH:/usr/sbin:/sbin"

root=$(mktemp -d "$top/.debian13.XXXXXX")
# It becomes /, which every user of the system has to get through.
chmod 755 "$root"
cleanup() {
  set +e
  rm -f "$root.log"
  # /dev is bound recursively; a slave copy, so unmounting it leaves the
  # host's /dev alone.
  for m in "$root/dev" "$root/proc"; do
    if mountpoint -q "$m"; then
      umount -R "$m" || umount -R -l "$m"
    fi
  done
  if grep -q " $root/" /proc/self/mounts; then
    echo "debian13.sh: $root is still mounted; left in place" >&2
  elif [ -n "${BRANNIC_KEEP_CHROOT:-}" ]; then
    echo "debian13.sh: kept $root"
  else
    # Never crosses into a file system mounted beneath it.
    rm -rf --one-file-system "$root"
  fi
}
# The run inside goes in a session of its own, ended as a whole on a
# signal before the mounts go.
inner=
stop() {
  if [ -n "$inner" ]; then
    kill -TERM -- "-$inner" 2>/dev/null
    wait "$inner" 2>/dev/null
  fi
  exit "$1"
}
trap cleanup EXIT
trap 'stop 130' INT
trap 'stop 143' TERM

echo "== Debian 13: debootstrap"
start=$SECONDS
mirror=()
[ -n "${BRANNIC_DEBIAN_MIRROR:-}" ] && mirror=("$BRANNIC_DEBIAN_MIRROR")
debootstrap --variant=minbase --include=git,ca-certificates trixie "$root" "${mirror[@]}" \
  >"$root.log" 2>&1 || { tail -n 30 "$root.log" >&2; exit 1; }
echo "($((SECONDS - start)) s)"

rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# What was committed, not the work tree. Under sudo the checkout belongs to
# someone else, which git accepts only when told.
git=(git -c safe.directory="$top")
head=$("${git[@]}" -C "$top" rev-parse HEAD)
"${git[@]}" clone --quiet --no-checkout "$top" "$root/root/brannic"
git -C "$root/root/brannic" checkout --quiet --detach "$head"

echo "== Debian 13: scripts/test.sh at ${head:0:7}"
setsid --wait chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/brannic && status=0 && bash scripts/test.sh || status=$?
    ! command -v octave-cli >/dev/null || octave-cli --no-history --version | head -n 1
    exit $status' &
inner=$!
wait "$inner"
