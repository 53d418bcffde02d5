#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package with Debian's
# mingw-w64 (posix threads), and installs it into a cache folder outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/vexora/qt-6.4.2-mingw-w64-x86_64-posix
# Debian ships no Windows Qt, and nothing but Debian's archive and npm can be reached.
#
# Only the pieces the program uses are built: Core, Gui, Widgets, Test, the windows and
# offscreen platform plugins and the Windows (vista) style. The host Qt of the same
# version (qt6-base-dev-tools) supplies moc, rcc and uic.
#
# A finished prefix is reused: the stamp inside it is written last, after a check.
# The downloaded source stays in the cache; the build tree goes once installed.
# The last line printed is the prefix. A fresh build takes 35 minutes or so on two idle
# cores (about 65 minutes of CPU time), longer on a busy machine.
#
# Note for users of this Qt: Debian's host rcc compresses with zstd, which this Qt has
# not, so rcc must be given --no-zstd (set(CMAKE_AUTORCC_OPTIONS --no-zstd)).
#
# VEXORA_CACHE moves the cache; VEXORA_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
start=$SECONDS

qt_version=6.4.2
cache=${VEXORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexora}
prefix=$cache/qt-$qt_version-mingw-w64-x86_64-posix
stamp=$prefix/vexora-qt-complete
work=$cache/work-qt-$qt_version-mingw-w64-x86_64-posix
downloads=$cache/downloads
toolchain_name=mingw-w64-x86_64-posix.cmake

# What the program and its tests need; the stamp is written only when all are there.
key_files=(
  bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll
  plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
  plugins/styles/qwindowsvistastyle.dll
  lib/libQt6EntryPoint.a lib/libQt6Core.a lib/libQt6Widgets.a lib/libQt6Test.a
  lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
  lib/cmake/Qt6Test/Qt6TestConfig.cmake lib/cmake/Qt6/qt.toolchain.cmake
  "$toolchain_name"
)
complete() {
  [ -f "$stamp" ] || return 1
  local f
  for f in "${key_files[@]}"; do [ -f "$prefix/$f" ] || return 1; done
}

mkdir -p "$cache"
# One build at a time per cache: a second run waits, then finds the prefix done.
exec 9>"$cache/.qt-build.lock"
flock 9

if complete; then
  echo "windows Qt: reusing $prefix"
  echo "$prefix"
  exit 0
fi

packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build
          dpkg-dev xz-utils perl qt6-base-dev qt6-base-dev-tools)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/../packages.sh"
install_missing "windows Qt" "${packages[@]}"

# The host tools must be of the same Qt version; the source package is the one the
# host Qt was built from, so that both carry the same Debian patches.
host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case $host_version in
  "$qt_version"+*) ;;
  *) echo "windows Qt: the host Qt is $host_version, not $qt_version" >&2; exit 1 ;;
esac

# shellcheck source=tools/qt-source.sh
. "$top/tools/qt-source.sh"
fetch_qt_source "windows Qt" "$host_version" "$downloads"
dsc=$qt_source_dsc

log=$work/build.log
configure=(
  -G Ninja -S "$work/src" -B "$work/build"
  -DCMAKE_TOOLCHAIN_FILE="$prefix/$toolchain_name"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Nothing from the host may leak into a Windows build.
  -DFEATURE_pkg_config=OFF
  # Bundled third-party code: the cross sysroot has none of these.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_png=ON -DFEATURE_harfbuzz=ON
  # The offscreen platform plugin (for the tests) draws text with FreeType.
  -DFEATURE_freetype=ON
  # Debian's tarball leaves out the Wintab headers.
  -DFEATURE_tabletevent=OFF
  # Not bundled and not in the sysroot: the host's would be picked up otherwise.
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF
  # Modules and plugins the program does not use.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DINPUT_opengl=no
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # Leaves out just the Direct2D platform plugin: the direct2d feature stays, as Qt 6.4
  # builds its DirectWrite font engine only with it and the windows plugin needs that.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  # Debian's patches allow this host-only tool when cross-compiling.
  -DFEATURE_androiddeployqt=OFF
)

# A run that was stopped (or failed) with the same options carries on where it was;
# anything else starts afresh.
printf -v wanted '%q ' "${configure[@]}"
if [ -f "$work/configure.args" ] && [ "$(cat "$work/configure.args")" = "$wanted" ] &&
   [ -f "$work/build/build.ninja" ] && [ -f "$prefix/$toolchain_name" ]; then
  echo "windows Qt: carrying on with the build left in $work"
else
  echo "windows Qt: building Qt $qt_version for Windows into $prefix"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  # Unpacking applies Debian's patches (security fixes among them), as for the host Qt.
  dpkg-source -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1 ||
    { cat "$work/unpack.log"; exit 1; }
  # The toolchain goes into the prefix: the installed qt.toolchain.cmake (and qt-cmake)
  # keep pointing at the file Qt was configured with.
  cp "$top/cmake/$toolchain_name" "$prefix/$toolchain_name"
  printf '%s' "$wanted" >"$work/configure.args"
fi
echo "windows Qt: configuring (log: $log)"
if ! cmake "${configure[@]}" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "windows Qt: configure failed; the work tree stays in $work" >&2
  exit 1
fi

# With the features above, everything left in the build is wanted; building all of it
# lets cmake --install run as it is.
jobs=${VEXORA_JOBS:-$(nproc)}
echo "windows Qt: compiling with $jobs jobs"
if ! nice -n 10 cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1; then
  grep -E -B2 -A12 'FAILED:|error:' "$log" | tail -n 80
  echo "windows Qt: build failed; the work tree stays in $work (log: $log)" >&2
  exit 1
fi
if ! cmake --install "$work/build" --strip >>"$log" 2>&1; then
  tail -n 40 "$log"
  echo "windows Qt: install failed; the work tree stays in $work" >&2
  exit 1
fi

for f in "${key_files[@]}"; do
  if [ ! -f "$prefix/$f" ]; then
    echo "windows Qt: the install lacks $f; the work tree stays in $work" >&2
    exit 1
  fi
done
{
  echo "Qt $qt_version for x86_64 Windows from Debian source qt6-base $host_version"
  echo "compiler: $(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
  printf 'configured with:'
  printf ' %q' "${configure[@]}"
  echo
} >"$stamp"
rm -rf "$work"

elapsed=$((SECONDS - start))
printf 'windows Qt: built and installed in %dm%02ds\n' $((elapsed / 60)) $((elapsed % 60))
echo "$prefix"
