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

# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
# xvfb-run for a machine without a display, clang-format for tools/check-format.sh.
packages=("${vexora_build_packages[@]}" xvfb xauth clang-format)
[ "$mode" = test ] && packages+=("${vexora_test_packages[@]}")
install_missing "quickstart" "${packages[@]}"

# The CMake presets (CMakePresets.json): CI's turns warnings into errors.
preset=linux
[ "${CI:-}" = "true" ] && preset=linux-ci
cmake -S "$top" -B "$build" --preset "$preset" >/dev/null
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
