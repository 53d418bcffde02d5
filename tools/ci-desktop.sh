#!/usr/bin/env bash
# CI: Vexora as a desktop package. Validates the desktop entry and the AppStream
# metainfo (as the build translates them), builds the Debian package from an existing
# build (./build by default), installs it with apt, starts the installed program from /
# on a virtual X display (no offscreen platform), in each language of
# cmake/DataSet.cmake, opens Learn 1 from the keyboard so that it must read its data
# files, and removes the package again.
#   bash tools/ci-desktop.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-${VEXORA_BUILD_DIR:-$top/build}}")
[ -x "$build/vexora" ] || { echo "desktop: no built program in $build" >&2; exit 1; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
packages=(desktop-file-utils appstream dpkg-dev file xvfb xauth xdotool python3 cmake)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
install_missing "desktop" "${packages[@]}"

fail() { echo "desktop: $*" >&2; exit 1; }
mapfile -t languages < <(cmake -P "$top/cmake/DataSet.cmake")
[ ${#languages[@]} -gt 0 ] || fail "cmake -P cmake/DataSet.cmake named no language"
work=$(mktemp -d)
installed=false
cleanup() {
  if $installed; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq vexora >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Desktop entry and metainfo as installed, with their translations: clean, not merely
# free of errors.
entry=$build/packaging/org.tolvane.Vexora.desktop
metainfo=$build/packaging/org.tolvane.Vexora.metainfo.xml
[ -f "$entry" ] && [ -f "$metainfo" ] || fail "no translated desktop entry and metainfo in $build"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate failed"; }
# The names that tie them together, and the release that matches the program's version.
version=$(sed -n 's/^project(Vexora VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
grep -q '^Icon=org.tolvane.Vexora$' "$entry" || fail "the desktop entry names another icon"
grep -q '<launchable type="desktop-id">org.tolvane.Vexora.desktop</launchable>' "$metainfo" ||
  fail "the metainfo launches another desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
grep -q '<screenshot type="default">' "$metainfo" || fail "no default screenshot in the metainfo"
# Every text in every language: a text changed in the files but not in packaging/texts.cpp
# loses its translations.
for lang in "${languages[@]:1}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$entry" || fail "the desktop entry has no $key[$lang]"
  done
  n=$(grep -c "xml:lang=\"$lang\"" "$metainfo" || true)
  [ "$n" -eq 4 ] || fail "the metainfo has $n of its 4 texts in $lang"
done

# The package: Qt found by shlibdeps, the program folder and its link in place.
(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/package/vexora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for f in ./usr/bin/vexora ./usr/lib/vexora/vexora \
         ./usr/share/applications/org.tolvane.Vexora.desktop \
         ./usr/share/metainfo/org.tolvane.Vexora.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.tolvane.Vexora.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.tolvane.Vexora.png; do
  grep -qxF "$f" "$work/contents" || fail "the package lacks $f"
done
# Every file of the data set as the build lists it, names with accents included (looked
# for in the unpacked package, as a listing may escape them).
dpkg-deb -x "$deb" "$work/root"
while IFS= read -r f; do
  [ -f "$work/root/usr/lib/vexora/$f" ] || fail "the package lacks /usr/lib/vexora/$f"
done <"$build/data-set.txt"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install of the package failed"; }
installed=true
[ "$(readlink -f /usr/bin/vexora)" = /usr/lib/vexora/vexora ] || fail "/usr/bin/vexora is no link"

# From /, on a real (virtual) X display: it stays up, shows its frame, and Learn 1
# opens without a message about its data files; in each other language it reads its own
# data set.
cat >"$work/session.sh" <<'EOF'
set -u
cd /
env -u QT_QPA_PLATFORM VEXORA_LANG="$LANG_CODE" /usr/bin/vexora >"$WORK/vexora.log" 2>&1 &
app=$!
sleep 3
kill -0 "$app" 2>/dev/null || { echo "the installed program ended early"; exit 1; }
frame=$(xdotool search --onlyvisible --name '^MDIForm1' | head -n 1)
[ -n "$frame" ] || { echo "no frame window on the display"; kill "$app"; exit 1; }
# No window manager here: the keyboard focus is given to the frame directly.
xdotool windowfocus --sync "$frame"
xdotool key alt; sleep 0.5
xdotool key Right; sleep 0.3
xdotool key Return; sleep 2
status=0
xdotool search --onlyvisible --name "^MDIForm1 - \\[$LEARN1\\]\$" >/dev/null ||
  { echo "Learn 1 ($LEARN1) did not open"; status=1; }
xdotool search --onlyvisible --name '^Vexora$' >/dev/null &&
  { echo "Learn 1 showed a message (its data files?)"; status=1; }
kill "$app"
wait "$app" 2>/dev/null
exit $status
EOF
# Learn 1's caption in a language: the design's, or its translation.
learn1() {
  [ "$1" != "${languages[0]}" ] || { echo Learn1; return; }
  python3 - "$top/translations/vexora_$1.ts" <<'EOF'
import sys
import xml.etree.ElementTree as tree
for context in tree.parse(sys.argv[1]).iter("context"):
    for message in context.iter("message"):
        if context.findtext("name") == "Form2" and message.findtext("source") == "Learn1":
            print(message.findtext("translation"))
EOF
}
for lang in "${languages[@]}"; do
  caption=$(learn1 "$lang")
  [ -n "$caption" ] || fail "no translation of Learn 1's caption in translations/vexora_$lang.ts"
  WORK=$work LANG_CODE=$lang LEARN1=$caption \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" >"$work/session.log" 2>&1 ||
    { cat "$work/session.log" "$work/vexora.log"
      fail "the installed program did not run as it should (VEXORA_LANG=$lang)"; }
done

# No display at all: it says so in one line and ends, unless Qt's own command line names
# the platform, which it honours.
status=0
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/vexora \
   >"$work/nodisplay.log" 2>&1) || status=$?
[ $status -eq 1 ] && grep -q 'no display found' "$work/nodisplay.log" ||
  { cat "$work/nodisplay.log"; fail "without a display the program did not say so (exit $status)"; }
status=0
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 /usr/bin/vexora \
   -platform offscreen >"$work/offscreen.log" 2>&1) || status=$?
[ $status -eq 124 ] ||
  { cat "$work/offscreen.log"; fail "'vexora -platform offscreen' did not stay up (exit $status)"; }

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq vexora >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get remove failed"; }
installed=false
[ ! -e /usr/bin/vexora ] && [ ! -e /usr/lib/vexora ] || fail "files left after removal"

echo "desktop: entry and metainfo valid, in English, Spanish and French; $(basename "$deb")" \
     "installed with apt, ran from / and opened Learn 1 in English and Spanish, started with" \
     "-platform offscreen and no display, removed"
