# Qt for 64-bit Windows, from Debian 13's qt6-base source (6.8 LTS, with Debian's
# security patches) with Debian 13's mingw-w64 (posix threads), inside the Debian 13 root
# (tools/debian13.sh); sourced by tools/qt/build.sh. Shared libraries: Core, Gui, Widgets,
# Test, the windows and offscreen platform plugins and the modern Windows styles (Vista
# and Windows 11), with the widgets and dialogs the program does not use left out. Our
# Windows-only fixes since Debian's release are in tools/qt/patches/windows/.
#
# Note for users of this Qt: Debian's host rcc compresses with zstd, which this Qt has
# not, so rcc must be given --no-zstd (set(CMAKE_AUTORCC_OPTIONS --no-zstd)).
# shellcheck source=tools/qt/unused-widgets.sh
. "$top/tools/qt/unused-widgets.sh"
what="windows Qt"
qt_version=6.8.2
prefix=$cache/qt-$qt_version-mingw-w64-x86_64-posix
debian=trixie
toolchain_name=mingw-w64-x86_64-posix.cmake
packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build
          dpkg-dev xz-utils perl qt6-base-dev qt6-base-dev-tools)
install_args=(--strip)
key_files=(
  bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll
  plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
  plugins/styles/qmodernwindowsstyle.dll
  lib/libQt6EntryPoint.a lib/libQt6Core.a lib/libQt6Widgets.a lib/libQt6Test.a
  lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
  lib/cmake/Qt6Test/Qt6TestConfig.cmake lib/cmake/Qt6/qt.toolchain.cmake
  "$toolchain_name"
)
target_configure=(
  -DCMAKE_TOOLCHAIN_FILE="$prefix/$toolchain_name"
  -DBUILD_SHARED_LIBS=ON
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
  # Leaves out just the Direct2D platform plugin: the direct2d feature stays, as Qt builds
  # its DirectWrite font engine only with it and the windows plugin needs that.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  # Sources compiled in batches (a unity build): a third less compile on a fresh machine.
  -DQT_UNITY_BUILD=ON
  # Qt's own code compiled for size (-Os, as for the page) instead of -O3: smaller DLLs
  # in the package, and a fifth less compile on a fresh machine, where this build is CI's
  # longest step (42 CPU-minutes against 53). The program itself is compiled as before.
  -DFEATURE_optimize_size=ON
  # Debian's patches allow this host-only tool when cross-compiling.
  -DFEATURE_androiddeployqt=OFF
  # Widgets and dialogs the program does not use (tools/qt/unused-widgets.sh): a smaller
  # Qt, and a shorter build on a fresh machine. The input dialog, tree view and table
  # view stay: Qt's Windows styles use them unguarded, and so does the Windows 11 style
  # the graphics view (for its drop shadow), the command link button and style sheets.
  $(unused_widgets_switches inputdialog treeview tableview graphicsview commandlinkbutton \
      style_stylesheet)
)

# The toolchain goes into the prefix: the installed qt.toolchain.cmake (and qt-cmake)
# keep pointing at the file Qt was configured with.
prepare_prefix() { cp "$top/cmake/$toolchain_name" "$prefix/$toolchain_name"; }
prepare_env() { :; }
compiler_line() { x86_64-w64-mingw32-g++-posix --version | head -n 1; }
