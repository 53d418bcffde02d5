#!/usr/bin/env bash
# Builds a Qt for one of Vexora's other platforms from Debian's own qt6-base source
# package, and installs it into a cache folder outside the clone:
#   bash tools/qt/build.sh windows   Qt 6.8.2 for Windows, with Debian 13's mingw-w64
#   bash tools/qt/build.sh wasm      Qt 6.8.2 for WebAssembly, with Debian 13's Emscripten
# Debian ships neither, and nothing but Debian's archive and npm can be reached. What
# differs per platform (version, Debian release, packages, configure options, what the
# install must hold) is in tools/qt/<platform>.sh; our own changes to Qt's source, if
# any, are the patches in tools/qt/patches/<platform>/, applied in name order after
# Debian's.
#
# The host Qt of the same version (qt6-base-dev-tools) supplies moc, rcc and uic, and
# its source package is the one built, so that both carry the same Debian patches. A
# platform built from another Debian release than this machine's is built inside a
# root of that release (tools/debian13.sh), with the cache shared.
#
# A finished prefix is reused: the stamp inside it, written last after a check, names
# the source, the patches and a digest of the options; other options or patches
# rebuild, and so does a newer qt6-base source in Debian (a security update): the
# maintainer has nothing to do but run the build, or CI. A run that was stopped carries on where it was. The downloaded sources stay
# in the cache; the build tree goes once installed. The last line printed is the
# prefix, after the build's processor time: Windows about 42 CPU-minutes, the
# browser's about 25.
#
# VEXORA_CACHE moves the cache; VEXORA_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
start=$SECONDS
platform=${1:-}
settings=$top/tools/qt/$platform.sh
case $platform in
  windows|wasm) ;;
  *) echo "usage: bash tools/qt/build.sh windows|wasm" >&2; exit 2 ;;
esac

cache=${VEXORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexora}
# shellcheck source=tools/qt/windows.sh
. "$settings"
stamp=$prefix/vexora-qt-complete
work=$cache/work-${prefix##*/}
downloads=$cache/downloads
patches=("$top/tools/qt/patches/$platform"/*.patch)
[ -f "${patches[0]:-}" ] || patches=()
patch_sum=none
[ ${#patches[@]} -eq 0 ] || patch_sum=$(cat "${patches[@]}" | sha256sum | cut -c1-16)

log=$work/build.log
configure=(
  -G Ninja -S "$work/src" -B "$work/build"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  "${target_configure[@]}"
)
printf -v wanted '%q ' "${configure[@]}" "patches: $patch_sum"
# Where the cache is does not change what is built: a Qt built in another cache and
# moved here still counts.
settings_sum=$(printf '%s' "${wanted//"$cache"/@cache@}" | sha256sum | cut -c1-16)

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
complete() {
  [ -f "$stamp" ] || return 1
  local f
  for f in "${key_files[@]}"; do [ -e "$prefix/$f" ] || return 1; done
  # A Qt built with other options or patches is rebuilt.
  grep -qxF "settings: $settings_sum" "$stamp" || return 1
  # So is one built from an older source than the release's own, once the release's
  # qt6-base is installed to tell: Debian's security updates reach the Qt we build.
  local source
  [ "$codename" = "$debian" ] || return 0
  source=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || return 0
  if ! grep -qxF "Qt $qt_version ($platform) from Debian source qt6-base $source" "$stamp"; then
    echo "$what: Debian's qt6-base is now $source; building again"
    return 1
  fi
}

mkdir -p "$cache"
if [ "$codename" != "$debian" ]; then
  if complete; then
    echo "$what: reusing $prefix"
    echo "$prefix"
    exit 0
  fi
  case $debian in
    trixie) echo "$what: building inside the Debian 13 root"
            exec bash "$top/tools/debian13.sh" run bash tools/qt/build.sh "$platform" ;;
    *) echo "$what: needs Debian $debian, this is ${codename:-unknown}" >&2; exit 1 ;;
  esac
fi

# One build per platform at a time: a second run waits, then finds the prefix done.
exec 9>"$cache/.qt-$platform-build.lock"
flock -w 3600 9 || { echo "$what: another build holds the lock for an hour" >&2; exit 1; }

if complete; then
  echo "$what: reusing $prefix"
  echo "$prefix"
  exit 0
fi

# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "$what" "${packages[@]}"

host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case $host_version in
  "$qt_version"+*) ;;
  *) echo "$what: the host Qt is $host_version, not $qt_version" >&2; exit 1 ;;
esac
# One download of a source at a time: both platforms' builds may want one at once.
(
  flock -w 1800 8 || { echo "$what: the source download lock is held" >&2; exit 1; }
  # shellcheck source=tools/qt-source.sh
  . "$top/tools/qt-source.sh"
  fetch_qt_source "$what" "$host_version" "$downloads"
) 8>"$cache/.qt-source.lock"
dsc=$downloads/qt6-base_${host_version#*:}.dsc
prepare_env

# A run that was stopped (or failed) with the same options and patches carries on where
# it was; anything else starts afresh.
if [ -f "$work/configure.args" ] && [ "$(cat "$work/configure.args")" = "$wanted" ] &&
   [ -f "$work/build/build.ninja" ] && [ -f "$prefix/.prepared" ]; then
  echo "$what: carrying on with the build left in $work"
else
  echo "$what: building Qt $qt_version into $prefix"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  # Unpacking applies Debian's patches (security fixes among them), as for the host Qt;
  # ours come after them.
  dpkg-source -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1 ||
    { cat "$work/unpack.log"; exit 1; }
  for p in "${patches[@]}"; do
    echo "$what: applying ${p#"$top"/}"
    patch -d "$work/src" -p1 --forward --batch <"$p" >>"$work/unpack.log" 2>&1 ||
      { cat "$work/unpack.log"; echo "$what: ${p##*/} does not apply" >&2; exit 1; }
  done
  prepare_prefix
  touch "$prefix/.prepared"
  printf '%s' "$wanted" >"$work/configure.args"
fi
echo "$what: configuring (log: $log)"
if ! cmake "${configure[@]}" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "$what: configure failed; the work tree stays in $work" >&2
  exit 1
fi

# With the features chosen, everything left in the build is wanted; building all of it
# lets cmake --install run as it is.
jobs=${VEXORA_JOBS:-$(nproc)}
echo "$what: compiling with $jobs jobs"
if ! nice -n 10 cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1; then
  grep -E -B2 -A12 'FAILED:|error:' "$log" | tail -n 80
  echo "$what: build failed; the work tree stays in $work (log: $log)" >&2
  exit 1
fi
if ! cmake --install "$work/build" "${install_args[@]}" >>"$log" 2>&1; then
  tail -n 40 "$log"
  echo "$what: install failed; the work tree stays in $work" >&2
  exit 1
fi

for f in "${key_files[@]}"; do
  if [ ! -e "$prefix/$f" ]; then
    echo "$what: the install lacks $f; the work tree stays in $work" >&2
    exit 1
  fi
done
{
  echo "Qt $qt_version ($platform) from Debian source qt6-base $host_version"
  echo "compiler: $(compiler_line)"
  echo "patches: $patch_sum"
  echo "settings: $settings_sum"
  printf 'configured with:'
  printf ' %q' "${configure[@]}"
  echo
} >"$stamp"
rm -rf "$work"

# The processor time of everything the build ran, for fresh-machine estimates.
times_file=$(mktemp)
times >"$times_file"
cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] }
                     printf "%d", n / 60 }' "$times_file")
rm -f "$times_file"
elapsed=$((SECONDS - start))
printf '%s: built and installed in %dm%02ds (%s CPU-minutes)\n' "$what" $((elapsed / 60)) \
  $((elapsed % 60)) "$cpu"
echo "$prefix"
