# Sourced by the build and CI scripts: installs the Debian packages among its arguments
# that are not installed yet, through sudo when not root, as on a fresh machine.
#   install_missing "what for" package...
# A desktop's automatic updates (or another of our scripts) may hold the package
# manager's lock for minutes: apt waits for it instead of failing at once.
apt_lock_wait=${VEXORA_APT_LOCK_WAIT:-1200}

# What building Vexora needs (Debian 12 and 13, Ubuntu 24.04), for every script that
# builds it natively; AppStream's rules translate the metainfo.
vexora_build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
                       qt6-base-private-dev qt6-l10n-tools qt6-tools-dev gettext appstream
                       fonts-liberation)
# What its tests need besides: About's System Info is tested once with a real
# system-information program; the screen-reader walks need the accessibility bus, its
# Python bindings, a virtual display, a window manager, Debian's screen reader and a
# sender of real key events; one test records what a screen reader is told through Qt's
# platform layer (qt6-base-private-dev, above).
vexora_test_packages=(hardinfo xvfb xauth at-spi2-core dbus gir1.2-atspi-2.0 python3-gi openbox
                      orca xdotool)

install_missing() {
  local why=$1 p sudo=""
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "$why: installing Debian packages: ${missing[*]}"
  apt_locked $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt_locked $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Runs an apt-get command, waiting for the package manager's locks. apt's own timeout
# covers dpkg's lock; the lists' lock of 'update' has none, so that one is retried.
apt_locked() {
  local waited=0 out rc
  while :; do
    rc=0
    out=$("$@" -o DPkg::Lock::Timeout="$apt_lock_wait" 2>&1) || rc=$?
    if [ $rc -eq 0 ]; then
      [ -z "$out" ] || printf '%s\n' "$out"
      return 0
    fi
    if [ $waited -lt "$apt_lock_wait" ] && grep -q -i 'could not get lock\|unable to lock' <<<"$out"; then
      [ $waited -gt 0 ] || echo "waiting for the package manager's lock (held by another program)" >&2
      sleep 10
      waited=$((waited + 10))
      continue
    fi
    printf '%s\n' "$out" >&2
    return $rc
  done
}
