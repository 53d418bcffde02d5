#!/usr/bin/env bash
# Tries the Windows installer under wine, as a user's machine would take it: a silent
# install into Program Files\Vexora with its Start-menu shortcut and its entry among the
# installed programs, the installed vexora.exe started from another folder, then a silent
# uninstall that takes the folder and the entry away again.
#   bash tools/windows/installer-test.sh build-windows/Vexora-<version>-win64.exe
# Uses the WINEPREFIX it is given (tools/windows/build.sh makes a fresh one).
set -euo pipefail
installer=$1
: "${WINEPREFIX:?set WINEPREFIX to a wine prefix that may be changed}"
export WINEDEBUG=-all
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Vexora"
fail() { echo "installer: $*" >&2; exit 1; }

uninstall_entry() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexora' \
    2>/dev/null | tr -d '\r'
}

timeout 300 wine "$installer" /S
timeout 120 wineserver -w || true
[ -f "$folder/vexora.exe" ] || fail "no vexora.exe in Program Files\\Vexora"
[ -f "$folder/northamerica.txt" ] && [ -d "$folder/Flags2" ] && [ -d "$folder/Flags6" ] ||
  fail "the data files are not beside vexora.exe"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller"
find "$drive_c" -path '*Start Menu*' -name 'Vexora.lnk' | grep -q . ||
  fail "no Start-menu shortcut"
entry=$(uninstall_entry)
for field in 'DisplayName.*Vexora' 'DisplayVersion.*[0-9]' 'Publisher.*Tolvane Associates' \
             'UninstallString'; do
  grep -q "$field" <<<"$entry" || fail "the installed-programs entry lacks $field: $entry"
done

# Started from another folder, it finds its data beside itself and stays up.
cd "$drive_c"
log=$(mktemp)
xvfb-run -a -s "-screen 0 1024x768x24" wine "$folder/vexora.exe" >"$log" 2>&1 &
pid=$!
sleep 8
kill -0 "$pid" 2>/dev/null || { cat "$log"; fail "the installed vexora.exe ended early"; }
kill "$pid"; wait "$pid" 2>/dev/null || true
pkill -f 'vexora.exe' 2>/dev/null || true
timeout 60 wineserver -w || true

timeout 300 wine "$folder/Uninstall.exe" /S
timeout 120 wineserver -w || true
# The uninstaller runs from a copy of itself; give it a moment to finish.
for _ in $(seq 30); do [ -e "$folder" ] || break; sleep 1; done
[ ! -e "$folder" ] || fail "the program folder is still there after uninstalling: $(ls "$folder")"
# The entry goes last; reg says so by its status (its complaint comes on stdout).
gone() {
  ! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexora' \
    >/dev/null 2>&1
}
for _ in $(seq 30); do ! gone || break; sleep 1; done
gone || fail "the installed-programs entry is still there"
echo "installer: silent install, start from another folder and silent uninstall all as expected"
