#!/usr/bin/env bash
# Builds Vexora for 64-bit Windows on Linux, in one command:
#   bash tools/windows/build.sh
# It builds Qt for Windows when the cache has none (tools/windows/build-qt.sh), then the
# program and every test program into build-windows/ with warnings as errors, runs the
# whole suite under wine, and makes the installer and the portable zip:
#   build-windows/Vexora-<version>-win64.exe, build-windows/Vexora-<version>-win64.zip
# The installer is then tried under wine: silent install, a start from another folder,
# silent uninstall. The last line printed names the Qt prefix used.
#
# VEXORA_WINDOWS_BUILD moves the build folder; VEXORA_WINDOWS_TESTS=0 leaves out the
# suite and the installer check.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${VEXORA_WINDOWS_BUILD:-$top/build-windows}
start=$SECONDS
say() { echo "windows: $*"; }

packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build
          qt6-base-dev qt6-base-dev-tools qt6-l10n-tools nsis wine wine64 fonts-wine xvfb xauth
          fonts-liberation)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/../packages.sh"
install_missing "windows" "${packages[@]}"

qt=$(bash "$top/tools/windows/build-qt.sh" | tee /dev/stderr | tail -n 1)
[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || { say "no Windows Qt in '$qt'" >&2; exit 1; }

say "building into $build"
cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64-posix.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DCMAKE_BUILD_TYPE=Release -DVEXORA_WERROR=ON -DVEXORA_BENCH=OFF >/dev/null
nice cmake --build "$build"
(cd "$build" && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/Vexora-$version-win64.exe
[ -f "$installer" ] && [ -f "$build/Vexora-$version-win64.zip" ] ||
  { say "cpack made no installer and zip" >&2; exit 1; }
say "made $(basename "$installer") and its zip"

if [ "${VEXORA_WINDOWS_TESTS:-1}" != 0 ]; then
  # A wine prefix of our own, made afresh: the tests write into its registry.
  export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
  export WINEARCH=win64
  rm -rf "$WINEPREFIX"
  trap 'timeout 30 wineserver -k >/dev/null 2>&1 || true' EXIT
  say "making a wine prefix"
  timeout 600 wineboot --init >/dev/null 2>&1
  timeout 120 wineserver -w || true

  say "running the suite under wine"
  (cd "$build" && ctest --output-on-failure -j2 --timeout 900)
  # The registry and shell test writes into wine's registry and starts programs; CTest
  # would wait on those, so it runs here, with its report in a file.
  report=$build/tst_windows.txt
  rm -f "$report"
  (cd "$build" && VEXORA_WINE_TEST=1 timeout 300 wine tst_windows.exe -platform offscreen \
     -o "$(winepath -w "$report"),txt" </dev/null >/dev/null 2>&1) || true
  grep -v '^QWARN' "$report" 2>/dev/null | grep -E '^(PASS|FAIL|SKIP|Totals)' || true
  grep -q '^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped' "$report" ||
    { say "tst_windows failed under wine" >&2; cat "$report" >&2 || true; exit 1; }

  say "trying the installer under wine"
  bash "$top/tools/windows/installer-test.sh" "$installer"
fi

say "done in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
echo "$qt"
