#!/usr/bin/env bash
# CI: the program's raw Win32 code (registry lookup, shell open) built for 64-bit
# Windows with Debian's mingw-w64 cross compiler, warnings as errors, together with a
# small registry probe. The rest of the program needs Qt for Windows, which Debian
# does not ship.
#
# The probe then runs under wine against values written into a fresh wine registry.
# Wine is installed when missing (about 600 MB; two minutes or so);
# VEXORA_WINE=0 leaves it out and skips that part.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXORA_WINCROSS_BUILD:-$top/build-wincross}

packages=(g++-mingw-w64-x86-64 cmake ninja-build pkg-config qt6-base-dev)
[ "${VEXORA_WINE:-1}" = 0 ] || packages+=(wine wine64)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
install_missing "windows" "${packages[@]}"

log=$(mktemp)
trap 'rm -f "$log" "$log.cpp"' EXIT
if ! { cmake -S "$top/tools/wincross" -B "$build" -G Ninja \
         -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" &&
       cmake --build "$build"; } >"$log" 2>&1; then
  cat "$log"
  echo "windows: the Win32 code does not build with mingw-w64" >&2
  exit 1
fi
probe=$build/registry_probe.exe

# The Windows branches of the Qt-facing wrappers (Registry.cpp, DesktopOpener.cpp)
# never build on this machine otherwise: compile them against the host's Qt headers,
# with _WIN32 defined after Qt has been included so that Qt stays in its Linux setup.
qtflags=$(pkg-config --cflags Qt6Widgets)
for f in info/Registry.cpp ui/DesktopOpener.cpp; do
  printf '#include <QByteArray>\n#include <QString>\n#define _WIN32 1\n#include "%s"\n' \
    "$top/src/$f" >"$log.cpp"
  # shellcheck disable=SC2086
  if ! g++ -std=c++20 -fsyntax-only -fPIC -Wall -Wextra -Wpedantic -Werror \
         -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -I"$top/src" $qtflags "$log.cpp" \
         >"$log" 2>&1; then
    cat "$log"
    echo "windows: the Windows branch of src/$f does not compile" >&2
    exit 1
  fi
done
rm -f "$log.cpp"

if [ "${VEXORA_WINE:-1}" = 0 ]; then
  echo "windows: Win32 registry and shell code built with mingw-w64 (-Werror), Qt wrappers'" \
       "Windows branches compile; registry probe under wine left out (VEXORA_WINE=0)"
  exit 0
fi

prefix=$(mktemp -d)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
trap 'timeout 30 wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix" "$log" "$log.cpp"' EXIT

# The first wine command makes the prefix; that takes a while and tells about it.
reg_add() {
  timeout 300 wine reg add "HKLM\\$1" /v "$2" /t "$3" /d "$4" /f >>"$log" 2>&1 ||
    { cat "$log"; echo "windows: wine reg add $1 $2 failed" >&2; exit 1; }
}
fits=$(printf 'y%.0s' $(seq 1023))  # with its zero byte, exactly the 1024-byte buffer
toolong=$(printf 'z%.0s' $(seq 1024))
reg_add 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH REG_SZ \
  'C:\Program Files\Common Files\Microsoft Shared\MSInfo\MSINFO32.EXE'
reg_add 'SOFTWARE\Microsoft\Shared Tools Location' MSINFO REG_SZ \
  'C:\Program Files\Common Files\Microsoft Shared\MSInfo'
reg_add 'SOFTWARE\Vexora Probe' Fits REG_SZ "$fits"
reg_add 'SOFTWARE\Vexora Probe' TooLong REG_SZ "$toolong"
reg_add 'SOFTWARE\Vexora Probe' Number REG_DWORD 2147483649
reg_add 'SOFTWARE\Vexora Probe' Expand REG_EXPAND_SZ '%SystemRoot%'

passed=0
failed=0
check() { # key value expected-line
  local got
  got=$(timeout 120 wine "$probe" "$1" "$2" 2>>"$log" | tr -d '\r') || true
  if [ "$got" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "windows: probe of $1 \\ $2 gave '${got:0:80}', expected '${3:0:80}'" >&2
  fi
}
check 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH \
  'result 0 type 1 text C:\Program Files\Common Files\Microsoft Shared\MSInfo\MSINFO32.EXE'
check 'SOFTWARE\Microsoft\Shared Tools Location' MSINFO \
  'result 0 type 1 text C:\Program Files\Common Files\Microsoft Shared\MSInfo'
check 'SOFTWARE\Microsoft\Shared Tools\MSINFO' NoSuchValue 'result 2'
check 'SOFTWARE\No Such Key' PATH 'result 2'
check 'SOFTWARE\Vexora Probe' Fits "result 0 type 1 text $fits"
check 'SOFTWARE\Vexora Probe' TooLong 'result 234'
check 'SOFTWARE\Vexora Probe' Number 'result 0 type 4 number 2147483649'
check 'SOFTWARE\Vexora Probe' Expand 'result 0 type 2 text '

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "windows: Win32 registry and shell code built with mingw-w64 (-Werror), Qt wrappers'" \
     "Windows branches compile; registry probe under wine: all $passed lookups as expected"
