#!/usr/bin/env bash
# Debian roots made from Debian's archive, to build and test Vexora on a Debian release
# as a new machine has it, whatever this machine has installed:
#   bash tools/debian-root.sh 12|13                  makes the base root (or reuses it), prints its path
#   bash tools/debian-root.sh 12|13 run CMD [ARG]    runs CMD inside a fresh root, from this clone's top
#   bash tools/debian-root.sh 12|13 end              ends the session named by VEXORA_ROOT_SESSION
# tools/debian12.sh and tools/debian13.sh are the same with the release filled in.
#
# The base root is what debootstrap made, plus the archive's lists and the few packages
# the scripts need before they can install their own (ca-certificates, git, sudo). It is
# cached under ${XDG_CACHE_HOME:-~/.cache}/vexora/debian<N>-root; its stamp, written last,
# holds a digest of its package database, and a base whose packages changed after it was
# made (something installed into it by hand, or by an older script) is made again. The
# packages debootstrap and apt fetched stay in debian<N>-debs/, so that making a root or
# installing into one unpacks, and fetches only what the archive has newer.
#
# Nothing is ever installed into the base: each run writes into a throwaway overlay on top
# of it, so every script must install what it needs, as on a new machine. Without
# VEXORA_ROOT_SESSION each run has an overlay of its own, removed when it ends. With it
# (CI sets it for a whole run), the runs that name the same session share one overlay,
# which goes with 'end'; a session whose owner (the number at the end of its name, a
# process id) is gone is swept away by the next run.
#
# Inside, the clone is bind-mounted at its own path and so is the cache (the Qt builds
# made inside stay outside the root). Each run is in a mount namespace of its own: /proc,
# /sys, /dev and the bind mounts go away with it, whatever the end.
#
# As root (or through sudo). VEXORA_CACHE moves the cache; VEXORA_DEBIAN_MIRROR names the
# archive (default: the one this machine's apt uses; without one the script stops and
# says so).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-}
case $release in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  *) echo "usage: bash tools/debian-root.sh 12|13 [run COMMAND [ARG...] | end]" >&2; exit 2 ;;
esac
shift
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=VEXORA_CACHE,XDG_CACHE_HOME,VEXORA_DEBIAN_MIRROR,VEXORA_ROOT_SESSION,CI \
    HOME="$HOME" bash "$0" "$release" "$@"
fi

cache=${VEXORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexora}
name=debian$release
root=$cache/$name-root
debs=$cache/$name-debs
stamp=$root/vexora-root-complete
sessions=$cache/$name-sessions
say() { echo "$name: $*" >&2; }

mirror() {
  if [ -n "${VEXORA_DEBIAN_MIRROR:-}" ]; then echo "$VEXORA_DEBIAN_MIRROR"; return; fi
  # The Debian archive this machine's apt is set up with (its mirror or proxy), as apt
  # itself reads its sources; the security archive is found beside it.
  local uri
  uri=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Label: Debian' \
          2>/dev/null | head -n 1 || true)
  # Before a first 'apt-get update' the archives carry no labels yet.
  [ -n "$uri" ] || uri=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' \
                           2>/dev/null | grep -v -- '-security/*$' | head -n 1 || true)
  if [ -z "$uri" ]; then
    say "this machine's apt names no Debian archive (apt-get indextargets lists none after"
    say "'apt-get update'): add one to /etc/apt/sources.list.d/, or set VEXORA_DEBIAN_MIRROR"
    exit 1
  fi
  echo "${uri%/}"
}

security_mirror() {  # security_mirror ARCHIVE: the security archive to use with it
  local uri
  uri=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Label: Debian-Security' \
          2>/dev/null | head -n 1 || true)
  if [ -n "$uri" ] && [ -z "${VEXORA_DEBIAN_MIRROR:-}" ]; then echo "${uri%/}"; return; fi
  echo "${1%/debian*}/debian-security"
}

packages_digest() { sha256sum "$root/var/lib/dpkg/status" | cut -c1-64; }

complete() {
  [ -f "$stamp" ] && [ -x "$root/usr/bin/apt-get" ] || return 1
  grep -qxF "packages: $(packages_digest)" "$stamp" && return 0
  say "the base root's packages changed after it was made; it is made again"
  return 1
}

# Runs a command inside the root given, in a mount namespace of its own: the mounts go
# with the namespace, and the trap undoes them on a failure inside it as well.
inside() {
  local dir=$1
  shift
  unshare --mount --propagation private -- bash -s -- "$dir" "$top" "$cache" "$debs" "$@" <<'EOF'
set -euo pipefail
root=$1 top=$2 cache=$3 debs=$4
shift 4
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
# The packages apt fetches are kept for the next root, outside it.
bind "$debs" "$root/var/cache/apt/archives" --bind
bind "$top" "$root$top" --bind
# The cache holds the roots themselves: a plain bind shows them as folders, not a loop.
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

make_root() {
  local url start=$SECONDS
  # shellcheck source=tools/packages.sh
  . "$top/tools/packages.sh"
  install_missing "$name" debootstrap debian-archive-keyring util-linux
  url=$(mirror)
  say "making a Debian $release root in $root from $url"
  # A root left by a stopped run cannot be carried on by debootstrap; the packages it
  # fetched can.
  rm -rf "$root"
  mkdir -p "$debs/partial"
  debootstrap --variant=minbase --cache-dir="$debs" \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    "$suite" "$root" "$url" >"$cache/$name-debootstrap.log" 2>&1 ||
    { tail -n 30 "$cache/$name-debootstrap.log" >&2; say "debootstrap failed"; exit 1; }
  local security
  security=$(security_mirror "$url")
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
  inside "$root" apt-get update -qq
  inside "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    ca-certificates git sudo >/dev/null
  {
    echo "Debian $(cat "$root/etc/debian_version") from $url, made $(date -u +%FT%TZ)"
    echo "packages: $(packages_digest)"
  } >"$stamp"
  say "made in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# Under the lock: the base made if it is missing or was changed, and the sessions of
# owners that are gone removed.
prepare() {
  mkdir -p "$cache" "$sessions"
  # One maker at a time; a second run waits (at most 30 minutes), then finds it done.
  exec 8>"$cache/.$name-root.lock"
  flock -w 1800 8 || { say "another run holds $cache/.$name-root.lock"; exit 1; }
  local s owner
  for s in "$sessions"/*/; do
    [ -d "$s" ] || continue
    s=${s%/}
    owner=${s##*-}
    case $owner in '' | *[!0-9]*) continue ;; esac
    kill -0 "$owner" 2>/dev/null || remove_session "$s"
  done
  # A base that a running command still uses is moved aside, never changed under it, and
  # removed by a later run once nothing uses it.
  local old s
  for old in "$root".old-*; do
    [ -d "$old" ] || continue
    in_use "$old" || rm -rf "$old"
  done
  if ! complete; then
    if [ -d "$root" ] && in_use "$root"; then
      old=$root.old-$(date +%s)
      mv "$root" "$old"
      for s in "$sessions"/*/base; do
        [ ! -f "$s" ] || [ "$(cat "$s")" != "$root" ] || echo "$old" >"$s"
      done
    fi
    make_root
  fi
}

# Whether a process runs inside the base given, or a session's overlay stands on it.
in_use() {
  local base=$1 p s
  for p in /proc/[0-9]*; do
    case $(readlink "$p/root" 2>/dev/null) in "$base" | "$base"/*) return 0 ;; esac
  done
  # A mounted overlay keeps the name its base had when it was mounted, so each session
  # notes its base; one that does not say is taken to stand on this one.
  for s in "$sessions"/*/; do
    s=${s%/}
    mountpoint -q "$s/root" 2>/dev/null || continue
    [ -f "$s/base" ] || return 0
    [ "$(cat "$s/base")" != "$base" ] || return 0
  done
  return 1
}

remove_session() {
  local s=$1
  if mountpoint -q "$s/root"; then umount -l "$s/root" || true; fi
  rm -rf "$s"
}

# A session's overlay, mounted in this machine's namespace so that every run of the
# session sees the same one.
open_session() {
  local s=$1
  mountpoint -q "$s/root" && return 0
  mkdir -p "$s/upper" "$s/work" "$s/root"
  # The base it stands on (renamed here too if that base is moved aside).
  echo "$root" >"$s/base"
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$s/upper,workdir=$s/work" "$s/root"
}

case ${1:-} in
  "")
    prepare
    echo "$root"
    ;;
  run)
    shift
    [ $# -gt 0 ] || { say "usage: bash tools/debian-root.sh $release run COMMAND [ARG...]"; exit 2; }
    prepare
    if [ -n "${VEXORA_ROOT_SESSION:-}" ]; then
      session=$sessions/$VEXORA_ROOT_SESSION
    else
      session=$sessions/run-$$
      trap 'remove_session "$session"' EXIT
      trap 'exit 143' TERM INT HUP
    fi
    open_session "$session"
    exec 8>&-
    inside "$session/root" "$@"
    ;;
  end)
    [ -n "${VEXORA_ROOT_SESSION:-}" ] || { say "end: no VEXORA_ROOT_SESSION"; exit 2; }
    mkdir -p "$sessions"
    exec 8>"$cache/.$name-root.lock"
    flock -w 1800 8 || { say "another run holds $cache/.$name-root.lock"; exit 1; }
    [ ! -d "$sessions/$VEXORA_ROOT_SESSION" ] || remove_session "$sessions/$VEXORA_ROOT_SESSION"
    ;;
  *)
    say "usage: bash tools/debian-root.sh $release [run COMMAND [ARG...] | end]"
    exit 2
    ;;
esac
