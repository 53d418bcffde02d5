#!/usr/bin/env bash
# Builds Vexora for the web browser (Qt for WebAssembly) on Linux, in one command:
#   bash tools/wasm/build.sh
# The browser build is made with Qt 6.8.2 and Emscripten 3.1.69 from Debian 13; on any
# other system it runs inside the Debian 13 root (tools/debian13.sh), with this clone
# mounted at its own path. It builds Qt for WebAssembly when the cache has none
# (tools/qt/build.sh wasm), then the program with warnings as errors into build-wasm/,
# whose site/ folder is the page to serve: index.html, vexora-page.js, vexora-page.css,
# qtloader.js, vexora.js, vexora.wasm, vexora.data, the icons, the web app manifest and
# the service worker.
# Then the page is tried in Debian's chromium and firefox-esr, headless, from a web server
# on 127.0.0.1 (tools/wasm/browser-test.py): in Chromium in English, Spanish and French,
# with the mouse, the keyboard and through the accessibility tree alone, and on a poor
# network (slow links, broken downloads, the offline copy checked); in Firefox by mouse,
# in English and Spanish, and a missing file told, then a slow download. Its screenshots
# go into build-wasm/screenshots/.
# The data-layer test runs under Node, and so does the program's reader of a data folder
# (vexora_dataset) that the browser test takes the country lists and descriptions from.
#
# VEXORA_WASM_BUILD moves the build folder; VEXORA_WASM_TESTS=0 leaves out the tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${VEXORA_WASM_BUILD:-$top/build-wasm}
start=$SECONDS
say() { echo "wasm: $*"; }

if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
  say "building inside the Debian 13 root"
  exec bash "$top/tools/debian13.sh" run bash tools/wasm/build.sh
fi

# brotli and node are called by the build itself (cmake/Wasm.cmake): the page's
# compressed copies, and the data-layer test.
packages=(emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-l10n-tools
          fonts-liberation python3-fonttools brotli nodejs chromium firefox-esr python3
          python3-websocket)
# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "wasm" "${packages[@]}"

qt=$(bash "$top/tools/qt/build.sh" wasm | tee >(cat >&2) | tail -n 1)
[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || { say "no WebAssembly Qt in '$qt'" >&2; exit 1; }

# As the Qt was built: its SDK folder names Debian's Emscripten (see tools/qt/wasm.sh).
export EMSDK=$qt/emsdk EMSCRIPTEN=/usr/share/emscripten
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ ! -x /usr/bin/python3 ] || export EMSDK_PYTHON=/usr/bin/python3

say "building into $build"
cmake -S "$top" -B "$build/cmake" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DVEXORA_WERROR=ON -DVEXORA_BENCH=OFF -DVEXORA_TESTS=OFF \
  -DVEXORA_WASM_SITE="$build/site" >"$build.configure.log" 2>&1 ||
  { tail -n 40 "$build.configure.log"; exit 1; }
mv "$build.configure.log" "$build/cmake/configure.log"
nice cmake --build "$build/cmake" --parallel 2
for f in index.html vexora-page.js vexora-page.css qtloader.js vexora.js vexora.wasm vexora.data vexora-64.png; do
  [ -f "$build/site/$f" ] || { say "the page lacks $f" >&2; exit 1; }
done
say "the page is in $build/site ($(du -sh "$build/site" | cut -f1))"

if [ "${VEXORA_WASM_TESTS:-1}" != 0 ]; then
  say "the data-layer test under Node"
  (cd "$build/cmake" && ctest --output-on-failure --timeout 300)
  say "the page in chromium and firefox-esr, headless"
  /usr/bin/python3 "$top/tools/wasm/browser-test.py" --site "$build/site" \
    --data "$top/data" --dataset "$build/cmake/vexora_dataset" --out "$build/screenshots"
fi

say "done in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
