#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program through
# its bin/ link from an unrelated folder: it must find its data and keep running.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$prefix" "$log"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

link=$prefix/bin/vexora
[ -L "$link" ] || { echo "bin/vexora is not a link"; exit 1; }
real=$(readlink -f "$link")
folder=$(dirname "$real")
# Every file of the data set, as the build lists it.
while IFS= read -r f; do
  [ -f "$folder/$f" ] || { echo "missing beside the installed program: $f"; exit 1; }
done <"$build/data-set.txt"
entry=$prefix/share/applications/org.tolvane.Vexora.desktop
[ -f "$entry" ] || { echo "no desktop entry"; exit 1; }
grep -q '^Comment\[es\]=' "$entry" || { echo "the desktop entry is not translated"; exit 1; }

cd /
QT_QPA_PLATFORM=offscreen "$link" >"$log" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the installed program ended early:"; cat "$log"; exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "installed program ran from / through $link"
