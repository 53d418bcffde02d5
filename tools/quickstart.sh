#!/usr/bin/env bash
# One command to set up, build and run Vexora, or to build and run its tests.
#   bash tools/quickstart.sh run    installs what is missing, builds, starts the program
#   bash tools/quickstart.sh test   installs what is missing, builds, runs every test headless
set -euo pipefail
mode=${1:-run}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: bash tools/quickstart.sh [run|test]" >&2
    exit 2
    ;;
esac
top=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXORA_BUILD_DIR:-$top/build}

packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-l10n-tools qt6-tools-dev gettext appstream fonts-liberation xvfb xauth clang-format
          qt6-base-private-dev)
# About's System Info is tested once with a real system-information program; the
# screen-reader walks need the accessibility bus, its Python bindings, a window manager,
# Debian's screen reader and a sender of real key events.
[ "$mode" = test ] && packages+=(hardinfo at-spi2-core dbus gir1.2-atspi-2.0 python3-gi openbox
                                 orca xdotool)

# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
install_missing "quickstart" "${packages[@]}"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXORA_WERROR=$werror >/dev/null
cmake --build "$build"

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display found: run it under a virtual one with: xvfb-run -a bash tools/quickstart.sh run" >&2
      exit 1
    fi
    exec "$build/vexora"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
    ;;
esac
