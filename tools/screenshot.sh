#!/usr/bin/env bash
# Starts Vexora under a virtual display with a window manager, optionally clicks
# through the program (xdotool key names, click:X,Y, move:X,Y to rest the pointer, as for
# a tooltip, or sleepN), and saves a screenshot.
#   tools/screenshot.sh out.png [build-dir] [steps...]
# VEXORA_SCREEN sets the virtual screen (default 1280x1024x24); for a high-DPI look:
#   VEXORA_SCREEN=2560x2048x24 QT_SCALE_FACTOR=2 tools/screenshot.sh out.png build ...
# VEXORA_SCHEME names one of qt6ct's colour schemes (/usr/share/qt6ct/colors), for the
# look on a desktop with that scheme; a dark one:
#   VEXORA_SCHEME=darker tools/screenshot.sh out.png build ...
# A Windows build folder (one with vexora.exe) runs under wine, in the WINEPREFIX given;
# for wine's dark mode, set that prefix's AppsUseLightTheme to 0 first:
#   wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
#     /v AppsUseLightTheme /t REG_DWORD /d 0 /f
set -euo pipefail
out=$(realpath -m "$1")
build=${2:-$(cd "$(dirname "$0")/.." && pwd)/build}
shift $(( $# >= 2 ? 2 : 1 ))
keys=("$@")
packages=(xvfb xauth openbox xdotool imagemagick)
[ -n "${VEXORA_SCHEME:-}" ] && packages+=(qt6ct)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
install_missing "screenshot" "${packages[@]}"
if [ -n "${VEXORA_SCHEME:-}" ]; then
  scheme=/usr/share/qt6ct/colors/$VEXORA_SCHEME.conf
  [ -f "$scheme" ] || { echo "no colour scheme $scheme" >&2; exit 1; }
  # A configuration of its own, so that the user's qt6ct settings stay as they are.
  config=$(mktemp -d)
  trap 'rm -rf "$config"' EXIT
  mkdir -p "$config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
    >"$config/qt6ct/qt6ct.conf"
  export XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct
fi
export OUT=$out BUILD=$build KEYS="${keys[*]:-}"
xvfb-run -a -s "-screen 0 ${VEXORA_SCREEN:-1280x1024x24}" bash -c '
  openbox >/dev/null 2>&1 &
  sleep 1
  if [ -f "$BUILD/vexora.exe" ]; then
    wine "$BUILD/vexora.exe" &
    app=$!
    sleep "${VEXORA_START_WAIT:-8}"
  else
    "$BUILD/vexora" &
    app=$!
    sleep 2
  fi
  for k in $KEYS; do
    case $k in
      sleep*) sleep "${k#sleep}" ;;
      click:*) xy=${k#click:}; xdotool mousemove "${xy%,*}" "${xy#*,}" click 1; sleep 0.7 ;;
      move:*) xy=${k#move:}; xdotool mousemove "${xy%,*}" "${xy#*,}"; sleep 2 ;;
      *) xdotool key --clearmodifiers "$k"; sleep 0.7 ;;
    esac
  done
  import -window root "$OUT"
  kill $app'
echo "saved $out"
