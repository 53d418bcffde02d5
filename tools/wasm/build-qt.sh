#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own qt6-base source package with Debian's
# Emscripten, and installs it into a cache folder outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/vexora/qt-6.4.2-wasm32-emscripten
# Debian ships no WebAssembly Qt, and nothing but Debian's archive and npm can be reached.
#
# Static and single-threaded, as Qt builds for the browser: Core, Gui, Widgets, Test and
# the wasm platform plugin, with the widgets and dialogs the program does not use left
# out. The host Qt of the same version (qt6-base-dev-tools) supplies moc, rcc and uic.
#
# Emscripten is found by Qt through EMSDK: the prefix holds a small SDK folder (emsdk/)
# that names Debian's Emscripten. Users of this Qt set, as tools/wasm/build.sh does:
#   EMSDK=<prefix>/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
#   EMSDK_PYTHON=/usr/bin/python3
#
# A finished prefix is reused: the stamp inside it is written last, after a check.
# The downloaded source stays in the cache (shared with the Windows Qt); the build tree
# goes once installed. The last line printed is the prefix.
#
# VEXORA_CACHE moves the cache; VEXORA_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
start=$SECONDS

qt_version=6.4.2
cache=${VEXORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexora}
prefix=$cache/qt-$qt_version-wasm32-emscripten
stamp=$prefix/vexora-qt-complete
work=$cache/work-qt-$qt_version-wasm32-emscripten
downloads=$cache/downloads
emroot=/usr/share/emscripten

# What the program and its tests need; the stamp is written only when all are there.
key_files=(
  lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a
  lib/libQt6BundledFreetype.a lib/libQt6BundledHarfbuzz.a
  plugins/platforms/libqwasm.a plugins/platforms/wasm_shell.html
  plugins/platforms/qtloader.js plugins/platforms/qtlogo.svg
  lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
  lib/cmake/Qt6Test/Qt6TestConfig.cmake lib/cmake/Qt6/qt.toolchain.cmake
  include/QtWidgets/QMdiArea include/QtWidgets/QMessageBox
  emsdk/.emscripten emsdk/upstream/emscripten/emcc
)
complete() {
  [ -f "$stamp" ] || return 1
  local f
  for f in "${key_files[@]}"; do [ -e "$prefix/$f" ] || return 1; done
}

mkdir -p "$cache"
# One build at a time per cache: a second run waits, then finds the prefix done. The
# lock is not the Windows Qt's, so that both can build side by side.
exec 9>"$cache/.qt-wasm-build.lock"
flock 9

if complete; then
  echo "wasm Qt: reusing $prefix"
  echo "$prefix"
  exit 0
fi

packages=(emscripten cmake ninja-build dpkg-dev xz-utils perl python3 qt6-base-dev
          qt6-base-dev-tools)
# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "wasm Qt" "${packages[@]}"

# The host tools must be of the same Qt version; the source package is the one the
# host Qt was built from, so that both carry the same Debian patches.
host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case $host_version in
  "$qt_version"+*) ;;
  *) echo "wasm Qt: the host Qt is $host_version, not $qt_version" >&2; exit 1 ;;
esac
# shellcheck source=tools/qt-source.sh
. "$top/tools/qt-source.sh"
fetch_qt_source "wasm Qt" "$host_version" "$downloads"
dsc=$qt_source_dsc

# Qt looks for Emscripten through an SDK folder: a .emscripten naming the root inside
# it, emcc there to ask the version, and the CMake toolchain under it. Ours points at
# Debian's, whose system libraries come prebuilt (its cache is frozen: nothing is built
# or fetched at link time).
make_emsdk() {
  local sdk=$1
  rm -rf "$sdk"
  mkdir -p "$sdk/upstream/emscripten"
  printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$sdk/.emscripten"
  ln -s /usr/bin/emcc "$sdk/upstream/emscripten/emcc"
  ln -s /usr/bin/em++ "$sdk/upstream/emscripten/em++"
  ln -s "$emroot/cmake" "$sdk/upstream/emscripten/cmake"
}
export EMSDK=$prefix/emsdk EMSCRIPTEN=$emroot
# Emscripten's JavaScript tools need Debian's Node modules, which a node from elsewhere
# does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's Emscripten with Debian's Python: a python3 earlier on PATH (a version
# manager's shim) costs a second on each of the build's thousands of compiler calls.
[ ! -x /usr/bin/python3 ] || export EMSDK_PYTHON=/usr/bin/python3

log=$work/build.log
configure=(
  -G Ninja -S "$work/src" -B "$work/build"
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_TOOLCHAIN_FILE="$emroot/cmake/Modules/Platform/Emscripten.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_pkg_config=OFF
  # The platform plugin draws through WebGL: OpenGL ES and EGL, which Emscripten
  # provides in its GL library.
  -DFEATURE_opengl=ON -DINPUT_opengl=es2
  -DEGL_LIBRARY="$emroot/cache/sysroot/lib/wasm32-emscripten/libGL.a"
  # Bundled third-party code: Emscripten has these only as ports built on demand.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_png=ON -DFEATURE_harfbuzz=ON -DFEATURE_freetype=ON
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF
  # Modules the program does not use.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # Widgets and dialogs the program does not use (it has the MDI area, menus, labels,
  # buttons, group boxes and message boxes); message boxes and the MDI windows keep
  # what they are made of.
  -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF -DFEATURE_datawidgetmapper=OFF
  -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF -DFEATURE_listwidget=OFF
  -DFEATURE_tableview=OFF -DFEATURE_treeview=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_style_stylesheet=OFF
)

# A run that was stopped (or failed) with the same options carries on where it was;
# anything else starts afresh.
printf -v wanted '%q ' "${configure[@]}"
if [ -f "$work/configure.args" ] && [ "$(cat "$work/configure.args")" = "$wanted" ] &&
   [ -f "$work/build/build.ninja" ] && [ -f "$EMSDK/.emscripten" ]; then
  echo "wasm Qt: carrying on with the build left in $work"
else
  echo "wasm Qt: building Qt $qt_version for WebAssembly into $prefix"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  # Unpacking applies Debian's patches (security fixes among them), as for the host Qt.
  dpkg-source -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1 ||
    { cat "$work/unpack.log"; exit 1; }
  # The SDK folder goes into the prefix: the installed toolchain file finds
  # Emscripten through it.
  make_emsdk "$EMSDK"
  printf '%s' "$wanted" >"$work/configure.args"
fi
echo "wasm Qt: configuring (log: $log)"
if ! cmake "${configure[@]}" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "wasm Qt: configure failed; the work tree stays in $work" >&2
  exit 1
fi

jobs=${VEXORA_JOBS:-$(nproc)}
echo "wasm Qt: compiling with $jobs jobs"
if ! nice -n 10 cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1; then
  grep -E -B2 -A12 'FAILED:|error:' "$log" | tail -n 80
  echo "wasm Qt: build failed; the work tree stays in $work (log: $log)" >&2
  exit 1
fi
if ! cmake --install "$work/build" >>"$log" 2>&1; then
  tail -n 40 "$log"
  echo "wasm Qt: install failed; the work tree stays in $work" >&2
  exit 1
fi

for f in "${key_files[@]}"; do
  if [ ! -e "$prefix/$f" ]; then
    echo "wasm Qt: the install lacks $f; the work tree stays in $work" >&2
    exit 1
  fi
done
{
  echo "Qt $qt_version for WebAssembly from Debian source qt6-base $host_version"
  echo "compiler: emscripten $(cat "$emroot/emscripten-version.txt" 2>/dev/null | tr -d '"')"
  printf 'configured with:'
  printf ' %q' "${configure[@]}"
  echo
} >"$stamp"
rm -rf "$work"

elapsed=$((SECONDS - start))
printf 'wasm Qt: built and installed in %dm%02ds\n' $((elapsed / 60)) $((elapsed % 60))
echo "$prefix"
