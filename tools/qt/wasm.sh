# Qt for WebAssembly, from Debian 13's qt6-base source with Debian 13's Emscripten;
# sourced by tools/qt/build.sh, which runs inside the Debian 13 root
# (tools/debian13.sh) on any other system. Static and single-threaded, as Qt builds for
# the browser: Core, Gui, Widgets, Test and the wasm platform plugin, with the widgets
# and dialogs the program does not use left out, and its accessibility layer, which
# mirrors the windows into the page for screen readers.
#
# Emscripten is found by Qt through EMSDK: the prefix holds a small SDK folder (emsdk/)
# that names Debian's Emscripten. Users of this Qt set, as tools/wasm/build.sh does:
#   EMSDK=<prefix>/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
#   EMSDK_PYTHON=/usr/bin/python3
# shellcheck source=tools/qt/unused-widgets.sh
. "$top/tools/qt/unused-widgets.sh"
what="wasm Qt"
qt_version=6.8.2
prefix=$cache/qt-$qt_version-wasm32-emscripten
debian=trixie
emroot=/usr/share/emscripten
packages=(emscripten cmake ninja-build dpkg-dev xz-utils perl python3 patch qt6-base-dev
          qt6-base-dev-tools)
install_args=()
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
target_configure=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_TOOLCHAIN_FILE="$emroot/cmake/Modules/Platform/Emscripten.cmake"
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_accessibility=ON
  # The platform plugin draws through WebGL and includes Qt's OpenGL texture blitter:
  # OpenGL ES and EGL, which Emscripten provides in its GL library.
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
  # Widgets and dialogs the program does not use (tools/qt/unused-widgets.sh).
  $(unused_widgets_switches)
  # Qt's own code compiled for size (-Os): the page is downloaded on every first visit.
  -DFEATURE_optimize_size=ON
  # Without the DejaVu faces Qt bundles (our patch 0003): the program brings the fonts
  # its windows ask for.
  -DQT_WASM_BUNDLED_FONTS=OFF
  # Sources compiled in batches (a unity build): a third less compile on a fresh machine.
  -DQT_UNITY_BUILD=ON
)

# Qt looks for Emscripten through an SDK folder: a .emscripten naming the root inside
# it, emcc there to ask the version, and the CMake toolchain under it. Ours points at
# Debian's, whose system libraries come prebuilt (its cache is frozen: nothing is built
# or fetched at link time).
prepare_prefix() {
  local sdk=$prefix/emsdk
  rm -rf "$sdk"
  mkdir -p "$sdk/upstream/emscripten"
  printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$sdk/.emscripten"
  ln -s /usr/bin/emcc "$sdk/upstream/emscripten/emcc"
  ln -s /usr/bin/em++ "$sdk/upstream/emscripten/em++"
  ln -s "$emroot/cmake" "$sdk/upstream/emscripten/cmake"
}
prepare_env() {
  export EMSDK=$prefix/emsdk EMSCRIPTEN=$emroot
  # Emscripten's JavaScript tools need Debian's Node modules, which a node from
  # elsewhere does not look in.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # Debian's Emscripten with Debian's Python: a python3 earlier on PATH (a version
  # manager's shim) costs a second on each of the build's thousands of compiler calls.
  [ ! -x /usr/bin/python3 ] || export EMSDK_PYTHON=/usr/bin/python3
}
compiler_line() { echo "emscripten $(tr -d '"' <"$emroot/emscripten-version.txt" 2>/dev/null)"; }
