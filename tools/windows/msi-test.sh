#!/usr/bin/env bash
# Tries the Windows Installer package under wine, as a school's deployment would use it,
# unattended (msiexec /qn) and judged by exit codes:
#   - an older build of the same program folder (one file more, version 0.1.0) installs;
#   - the package replaces it: one entry among the installed programs, of the new
#     version, and nothing left of the old one that the new one does not have; every
#     file of the program folder in place, accented names included;
#   - over the newer version the older package is refused, with its message, and
#     changes nothing;
#   - while Vexora runs, an upgrade and an uninstall stop with their message and change
#     nothing;
#   - the uninstall takes away the folder, the shortcut and the entry.
#   bash tools/windows/msi-test.sh <package.msi> <program folder> <RunningCheck.dll>
# The program folder is the one the package was made from. Uses the WINEPREFIX it is
# given (tools/windows/build.sh makes a fresh one); starts only processes it ends itself.
set -euo pipefail
msi=$(realpath "$1")
source_folder=$(realpath "$2")
running_check=$(realpath "$3")
top=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINEPREFIX:?set WINEPREFIX to a wine prefix that may be changed}"
export WINEDEBUG=-all
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Vexora"
work=$(mktemp -d)
started=""
cleanup() {
  [ -z "$started" ] || kill -- "-$started" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "msi: $*" >&2; exit 1; }

# msiexec with a log; it returns when the work is done, and its exit code is the result
# (under wine only its low byte: 1603 comes back as 67).
msiexec() { # log-name arguments...
  local log=$work/$1.log
  shift
  timeout 300 wine msiexec "$@" /qn /l*v "$(winepath -w "$log")" >/dev/null 2>&1
}
log_has() { # log-name text
  grep -a -q -F "$2" "$work/$1.log"
}
listing() { (cd "$1" && find . -type f | LC_ALL=C sort); }
entries() { # [HKLM|HKCU]: the Vexora entries among the installed programs, one DisplayVersion each
  wine reg query "${1:-HKLM}"'\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | awk '/^HKEY/ {key=$0} /DisplayName.*REG_SZ.*Vexora$/ {print key}' |
    while read -r key; do
      wine reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
        awk '/DisplayVersion/ {print $3}'
    done
}
version=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" {print $2}')
[ -n "$version" ] || fail "the package has no ProductVersion"

# The older build: the same folder with one file that the new version no longer has.
old_folder=$work/old
cp -a "$source_folder" "$old_folder"
echo "only in the old version" >"$old_folder/retired.txt"
old_msi=$work/old-0.1.0.msi
# The same product line as the package under test, read from it.
upgrade_code=$(msiinfo export "$msi" Property | tr -d '\r{}' | awk -F'\t' '$1 == "UpgradeCode" {print $2}')
[ -n "$upgrade_code" ] || fail "the package has no UpgradeCode"
cmake -DWIXL=wixl -DFOLDER="$old_folder" -DVERSION=0.1.0 -DUPGRADE_CODE="$upgrade_code" \
      -DRUNNING_CHECK="$running_check" -DSOURCE_DIR="$top" -DOUTPUT="$old_msi" \
      -P "$top/cmake/WindowsMsi.cmake" >/dev/null

# The uninstall takes away the folder, the entry, the shortcut and its registry value,
# for a per-machine install (HKLM, Program Files) as for a per-user one (HKCU, the
# profile).
removed_without_trace() { # log-name: the per-machine install is taken away whole
  local log=$1
  msiexec "$log" /x "$(winepath -w "$msi")" || fail "the $log failed with exit code $?"
  [ ! -e "$folder" ] || fail "the program folder is still there after the $log: $(ls "$folder")"
  [ -z "$(entries HKLM)" ] || fail "an installed-programs entry is still there after the $log"
  ! find "$drive_c" -path '*Start Menu*' -name 'Vexora.lnk' | grep -q . ||
    fail "the Start-menu shortcut is still there after the $log"
  ! wine reg query 'HKLM\Software\Tolvane Associates\Vexora' >/dev/null 2>&1 ||
    fail "the shortcut's registry value is still there after the $log"
}

# A newer version installed, the older package is refused. (Tried on a fresh install:
# after a major upgrade wine loses the new product's upgrade-code registration, which
# Windows keeps, and would let the older package in.)
msiexec fresh /i "$(winepath -w "$msi")" || fail "the package did not install ($?)"
if msiexec downgrade /i "$(winepath -w "$old_msi")"; then
  fail "the older package installed over the newer one"
fi
# Windows logs the refusal's message; wine does not, so the package must carry it.
msiinfo export "$old_msi" LaunchCondition | grep -q "A newer version of Vexora is already installed" ||
  fail "the package has no message for a refused downgrade"
diff <(listing "$source_folder") <(listing "$folder") >/dev/null ||
  fail "the refused downgrade changed the program folder"
[ "$(entries)" = "$version" ] || fail "entries after the refused downgrade: $(entries | xargs)"

removed_without_trace uninstall

msiexec old /i "$(winepath -w "$old_msi")" || fail "the older package did not install ($?)"
[ -f "$folder/retired.txt" ] || fail "the older package left out its own file"

# While Vexora runs, neither an upgrade nor an uninstall goes ahead. It is started in a
# process group of its own, so that exactly what was started here is ended again.
cd "$drive_c"
setsid xvfb-run -a -s "-screen 0 1024x768x24" wine "$folder/vexora.exe" >"$work/run.log" 2>&1 &
started=$!
sleep 8
kill -0 "$started" 2>/dev/null || { cat "$work/run.log" >&2; fail "the installed vexora.exe ended early"; }
stopped_while_running() { # what msiexec-option package
  if msiexec "running-$1" "$2" "$(winepath -w "$3")"; then
    fail "the $1 went ahead while Vexora was running"
  fi
  log_has "running-$1" "Vexora is running on this computer" ||
    fail "the $1 stopped while Vexora ran but did not say why"
  diff <(listing "$old_folder") <(listing "$folder") >/dev/null ||
    fail "the stopped $1 changed the program folder"
  [ "$(entries)" = 0.1.0 ] || fail "entries after the stopped $1: $(entries | xargs)"
}
stopped_while_running upgrade /i "$msi"
stopped_while_running uninstall /x "$old_msi"
kill -- "-$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
started=""
timeout 60 wineserver -w || true

msiexec upgrade /i "$(winepath -w "$msi")" || fail "the upgrade failed with exit code $?"
[ ! -e "$folder/retired.txt" ] || fail "a file of the old version is left after the upgrade"
diff <(listing "$source_folder") <(listing "$folder") >"$work/diff" ||
  { cat "$work/diff" >&2; fail "the installed folder differs from the program folder"; }
[ "$(entries)" = "$version" ] || fail "installed-programs entries after the upgrade: $(entries | xargs)"
find "$drive_c" -path '*Start Menu*' -name 'Vexora.lnk' | grep -q . || fail "no Start-menu shortcut"
key=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
      tr -d '\r' | awk '/^HKEY/ {key=$0} /DisplayName.*REG_SZ.*Vexora$/ {print key}')
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for field in 'Publisher.*Tolvane Associates' 'HelpLink.*https://' 'NoModify.*0x1' \
             'InstallLocation.*Program Files\\Vexora' 'UninstallString.*MsiExec.exe /X{' \
             'Size.*  [0-9]*[1-9]'; do
  # The size: Windows shows it as EstimatedSize; wine keeps ARPSIZE as Size.
  grep -q "$field" <<<"$entry" || fail "the installed-programs entry lacks $field: $entry"
done

removed_without_trace uninstall

# Per user, as a teacher without an administrator installs it (MSIINSTALLPERUSER=1):
# Windows Installer makes that choice only for a package that leaves it open (ALLUSERS=2)
# and needs no elevation up front (bit 8 of the summary's word count). wine 10's
# installer does not make it: its user is always an administrator, and it resolves
# ALLUSERS=2 to a per-machine install even with MSIINSTALLPERUSER=1. So the package's
# side is checked here; the per-user install itself needs a real Windows.
all_users=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ALLUSERS" {print $2}')
[ "$all_users" = 2 ] || fail "the package does not leave the choice to the install (ALLUSERS '$all_users')"
words=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
[ -n "$words" ] && (( words & 8 )) || fail "the package asks for elevation up front (word count '$words')"

echo "msi: downgrade refused, 0.1.0 upgraded to $version (old file gone, one entry)," \
     "upgrade and uninstall stopped while Vexora ran, uninstall left nothing;" \
     "open to a per-user install without elevation"
