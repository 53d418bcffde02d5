#!/usr/bin/env bash
# Installs the Windows build into a temporary program folder, checks that it holds what
# the program runs on and nothing else, and starts the installed vexora.exe under wine
# from another folder: it must find its data and stay up. Run by CTest in the Windows
# build (WINEPREFIX as the suite has it).
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder" >/dev/null

expected=(vexora.exe northamerica.txt flagdescriptions.txt Flags2/Canada2.bmp "Flags6/Costa Rica.bmp"
          Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll
          styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
for f in "${expected[@]}"; do
  [ -f "$folder/$f" ] || { echo "missing from the program folder: $f"; exit 1; }
done
# Only what the program needs: no test library, no second platform, no import libraries.
for f in Qt6Test.dll platforms/qoffscreen.dll; do
  [ ! -e "$folder/$f" ] || { echo "not needed in the program folder: $f"; exit 1; }
done
if find "$folder" -name '*.a' -o -name '*.h' -o -name '*.cmake' | grep -q .; then
  echo "build files in the program folder:"; find "$folder" -name '*.a' -o -name '*.h'; exit 1
fi

# Started from another folder, it must find its data beside itself and keep running.
cd /
log=$(mktemp)
xvfb-run -a -s "-screen 0 1024x768x24" wine "$folder/vexora.exe" >"$log" 2>&1 &
pid=$!
sleep 8
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the installed program ended early:"; cat "$log"; exit 1
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
pkill -f 'vexora.exe' 2>/dev/null || true
echo "installed program folder complete; vexora.exe ran from / for 8 s"
