#!/usr/bin/env bash
# Installs the Windows build into a temporary program folder, checks that it holds what
# the program runs on and nothing else, and starts the installed vexora.exe under wine
# from another folder: it must find its data and stay up. Run by CTest in the Windows
# build (WINEPREFIX as the suite has it, shared with the tests running beside this one:
# only the processes started here are ended).
set -euo pipefail
build=$1
folder=$(mktemp -d)
log=$(mktemp)
started=""
trap '[ -z "$started" ] || kill -- "-$started" 2>/dev/null || true; rm -rf "$folder" "$log"' EXIT
cmake --install "$build" --prefix "$folder" >/dev/null

# The data set as the build lists it, and what the program runs on.
mapfile -t expected <"$build/data-set.txt"
expected+=(vexora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll
          styles/qmodernwindowsstyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
          qt.conf translations/qtbase_es.qm translations/qtbase_fr.qm)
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

# The application manifest, with the one identifier of Windows 10 and 11.
grep -a -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' "$folder/vexora.exe" ||
  { echo "vexora.exe has no manifest naming Windows 10 and 11"; exit 1; }

# Started from another folder, it must find its data beside itself and keep running. It
# runs in a process group of its own, which is ended afterwards: wine, Xvfb and Vexora.
cd /
setsid xvfb-run -a -s "-screen 0 1024x768x24" wine "$folder/vexora.exe" >"$log" 2>&1 &
started=$!
sleep 8
if ! kill -0 "$started" 2>/dev/null; then
  echo "the installed program ended early:"; cat "$log"; exit 1
fi
kill -- "-$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
started=""
echo "installed program folder complete; vexora.exe ran from / for 8 s"
