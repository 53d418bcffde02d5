#!/usr/bin/env bash
# A Debian 13 (trixie) root made from Debian's archive, to build and test Vexora on the
# Debian that ships Qt 6.8 while this machine runs another release:
#   bash tools/debian13.sh                 makes the root (or reuses it) and prints its path
#   bash tools/debian13.sh run CMD [ARG]   runs CMD inside it, from this clone's top folder
#
# The root is cached under ${XDG_CACHE_HOME:-~/.cache}/vexora/debian13-root; its stamp,
# written last, makes a later run reuse it. The packages debootstrap fetched stay in
# debian13-debs/, so a run that was stopped carries on without fetching them again.
# Inside, the clone is bind-mounted at its own path and so is the cache (the Qt builds
# made inside it stay outside the root). Everything runs in a mount namespace of its
# own: /proc, /sys, /dev and the bind mounts go away with it, whatever the end.
#
# As root (or through sudo). VEXORA_CACHE moves the cache; VEXORA_DEBIAN_MIRROR names
# the archive (default: the one this machine uses, else deb.debian.org).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
suite=trixie
cache=${VEXORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexora}
root=$cache/debian13-root
debs=$cache/debian13-debs
stamp=$root/vexora-root-complete
say() { echo "debian13: $*" >&2; }

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=VEXORA_CACHE,XDG_CACHE_HOME,VEXORA_DEBIAN_MIRROR,CI \
    HOME="$HOME" bash "$0" "$@"
fi

mirror() {
  if [ -n "${VEXORA_DEBIAN_MIRROR:-}" ]; then echo "$VEXORA_DEBIAN_MIRROR"; return; fi
  # The machine's own Debian mirror (one-line or deb822 sources), its security archive
  # left aside.
  local uri
  uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
          2>/dev/null | grep -oE 'https?://[^ ]+/debian/?( |$)' | head -n 1 | tr -d ' ' || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

complete() { [ -f "$stamp" ] && [ -x "$root/usr/bin/apt-get" ]; }

make_root() {
  mkdir -p "$cache"
  # One maker at a time; a second run waits (at most 30 minutes), then finds it done.
  exec 8>"$cache/.debian13-root.lock"
  flock -w 1800 8 || { say "another run holds $cache/.debian13-root.lock"; exit 1; }
  complete && return 0

  # shellcheck source=tools/packages.sh
  . "$top/tools/packages.sh"
  install_missing "debian13" debootstrap debian-archive-keyring util-linux

  local url start=$SECONDS
  url=$(mirror)
  say "making a Debian 13 root in $root from $url"
  # A root left by a stopped run cannot be carried on by debootstrap; the packages it
  # fetched can.
  rm -rf "$root"
  mkdir -p "$debs"
  debootstrap --variant=minbase --cache-dir="$debs" \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    "$suite" "$root" "$url" >"$cache/debian13-debootstrap.log" 2>&1 ||
    { tail -n 30 "$cache/debian13-debootstrap.log" >&2; say "debootstrap failed"; exit 1; }
  local security=${url%/debian*}/debian-security
  {
    echo "deb $url $suite main"
    echo "deb $url $suite-updates main"
    echo "deb $security $suite-security main"
    # Qt's source for the builds of Qt made inside.
    echo "deb-src $url $suite main"
    echo "deb-src $url $suite-updates main"
    echo "deb-src $security $suite-security main"
  } >"$root/etc/apt/sources.list"
  # No daemons may start inside a root at package install.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  # Packages the scripts inside need before they can install their own.
  inside apt-get update -qq
  inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    ca-certificates git sudo >/dev/null
  echo "Debian $(cat "$root/etc/debian_version") from $url, made $(date -u +%FT%TZ)" >"$stamp"
  say "made in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# Runs a command inside the root, in a mount namespace of its own: the mounts go with
# the namespace, and the trap undoes them on a failure inside it as well.
inside() {
  unshare --mount --propagation private -- bash -s -- "$root" "$top" "$cache" "$@" <<'EOF'
set -euo pipefail
root=$1 top=$2 cache=$3
shift 3
mounted=()
undo() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap undo EXIT
bind() {  # bind SOURCE TARGET [options...]
  local src=$1 dst=$2
  shift 2
  [ -d "$src" ] && mkdir -p "$dst"
  mount "$@" "$src" "$dst"
  mounted+=("$dst")
}
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /sys "$root/sys" --rbind
bind /dev "$root/dev" --rbind
[ -d "$root/dev/shm" ] || mkdir -p "$root/dev/shm"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
bind "$top" "$root$top" --bind
# The cache holds the root itself: a plain bind shows it as a folder, not a loop.
bind "$cache" "$root$cache" --bind
cd "$root"
# The caller's VEXORA_ settings (and CI) carry over; the rest of the environment is
# the root's own.
mapfile -t pass < <(env | grep -E '^(VEXORA_[A-Za-z0-9_]*|CI)=' || true)
# </dev/null: a command inside never waits on the caller's terminal.
chroot "$root" /usr/bin/env -i HOME="$HOME" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 "${pass[@]}" VEXORA_CACHE="$cache" \
  bash -c 'cd "$1" && shift && exec "$@"' -- "$top" "$@" </dev/null
EOF
}

case ${1:-} in
  "")
    complete || make_root
    echo "$root"
    ;;
  run)
    shift
    [ $# -gt 0 ] || { say "usage: bash tools/debian13.sh run COMMAND [ARG...]"; exit 2; }
    complete || make_root
    inside "$@"
    ;;
  *)
    say "usage: bash tools/debian13.sh [run COMMAND [ARG...]]"
    exit 2
    ;;
esac
