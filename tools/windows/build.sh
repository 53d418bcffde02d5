#!/usr/bin/env bash
# Builds Vexora for 64-bit Windows on Linux, in one command:
#   bash tools/windows/build.sh
# On any system but Debian 13 it runs inside the Debian 13 root (tools/debian13.sh).
# It builds Qt for Windows when the cache has none (tools/qt/build.sh windows), then the
# program and every test program into build-windows/ with warnings as errors, runs the
# whole suite under wine, and makes the Windows Installer package and the portable zip:
#   build-windows/Vexora-<version>-win64.msi, build-windows/Vexora-<version>-win64.zip
# The package is then tried under wine (tools/windows/msi-test.sh: upgrade, refused
# downgrade, a running Vexora, uninstall), and signing is tried with a certificate made
# for the test. The last line printed names the Qt prefix used.
#
# VEXORA_SIGN_PFX and VEXORA_SIGN_PASSWORD_FILE sign the packages and what they carry
# (tools/windows/sign.sh). VEXORA_WINDOWS_BUILD moves the build folder;
# VEXORA_WINDOWS_TESTS=0 leaves out the suite and the package checks.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${VEXORA_WINDOWS_BUILD:-$top/build-windows}
start=$SECONDS
say() { echo "windows: $*"; }

# The Windows Qt is Debian 13's 6.8, whose moc, rcc and uic are Debian 13's host Qt: the
# program is built there, and tried under Debian 13's wine.
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
  say "building inside the Debian 13 root"
  exec bash "$top/tools/debian13.sh" run bash tools/windows/build.sh
fi
# What this run makes for itself goes on any exit, a failure's or an interrupt's too: the
# throwaway signing key and its password, and the wine server of the test prefix.
keys=""
wine_up=0
clean_up() {
  [ -z "$keys" ] || rm -rf "$keys"
  [ "$wine_up" = 0 ] || timeout 30 wineserver -k >/dev/null 2>&1 || true
}
trap clean_up EXIT

packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build
          qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n wixl msitools
          osslsigncode openssl wine wine64 fonts-wine xvfb xauth fonts-liberation)
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/../packages.sh"
install_missing "windows" "${packages[@]}"

qt=$(bash "$top/tools/qt/build.sh" windows | tee >(cat >&2) | tail -n 1)
[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || { say "no Windows Qt in '$qt'" >&2; exit 1; }

say "building into $build"
# The windows-mingw preset (CMakePresets.json), with this run's Qt and build folder.
(cd "$top" && cmake --preset windows-mingw -B "$build" -DCMAKE_PREFIX_PATH="$qt") >/dev/null
nice cmake --build "$build" -j2
package=$build/$(sed -n 's/^VEXORA_PACKAGE_NAME:INTERNAL=//p' "$build/CMakeCache.txt")
packages() {
  nice cmake --build "$build" --target windows_packages >"$build/packages.log" 2>&1 ||
    { cat "$build/packages.log" >&2; say "making the packages failed" >&2; exit 1; }
  grep -E '^(sign|-- made)' "$build/packages.log" || true
}

if [ "${VEXORA_WINDOWS_TESTS:-1}" != 0 ] && [ -z "${VEXORA_SIGN_PFX:-}" ]; then
  # Signing, end to end, with a certificate made for the test and thrown away: every
  # program and DLL in the package's folder and the package itself carry a signature
  # that osslsigncode verifies against that certificate.
  say "trying signing with a throwaway certificate"
  keys=$(mktemp -d)
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$keys/cert.pem" \
    -days 2 -subj "/CN=Vexora signing test" -addext extendedKeyUsage=codeSigning 2>/dev/null
  head -c 24 /dev/urandom | base64 >"$keys/password"
  openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/test.pfx" \
    -passout "file:$keys/password"
  VEXORA_SIGN_PFX=$keys/test.pfx VEXORA_SIGN_PASSWORD_FILE=$keys/password packages
  signed=0
  while IFS= read -r -d '' file; do
    osslsigncode verify -in "$file" -CAfile "$keys/cert.pem" >"$keys/verify" 2>&1 ||
      { cat "$keys/verify" >&2; say "no valid signature on $file" >&2; exit 1; }
    signed=$((signed + 1))
  done < <(find "$build/packages" "$package.msi" -name '*.exe' -print0 -o -name '*.dll' -print0 \
             -o -name '*.msi' -print0)
  [ "$signed" -ge 10 ] || { say "only $signed signed files found" >&2; exit 1; }
  rm -rf "$keys"
  keys=""
  say "signing: $signed files signed and verified (test certificate)"
fi
packages
[ -f "$package.msi" ] && [ -f "$package.zip" ] || { say "no package and zip made" >&2; exit 1; }
say "made $(basename "$package").msi and its zip"

if [ "${VEXORA_WINDOWS_TESTS:-1}" != 0 ]; then
  # A wine prefix of our own, made afresh: the tests write into its registry.
  export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
  export WINEARCH=win64
  rm -rf "$WINEPREFIX"
  wine_up=1
  say "making a wine prefix"
  timeout 600 wineboot --init >/dev/null 2>&1
  timeout 120 wineserver -w || true

  say "running the suite under wine"
  (cd "$build" && ctest --output-on-failure -j2 --timeout 900)
  # The registry and shell test writes into wine's registry and starts programs; CTest
  # would wait on those, so it runs here, with its report in a file.
  report=$build/tst_windows.txt
  rm -f "$report"
  (cd "$build" && VEXORA_WINE_TEST=1 timeout 300 wine tst_windows.exe -platform offscreen \
     -o "$(winepath -w "$report"),txt" </dev/null >/dev/null 2>&1) || true
  grep -v '^QWARN' "$report" 2>/dev/null | grep -E '^(PASS|FAIL|SKIP|Totals)' || true
  grep -q '^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped' "$report" ||
    { say "tst_windows failed under wine" >&2; cat "$report" >&2 || true; exit 1; }

  say "trying the Windows Installer package under wine"
  bash "$top/tools/windows/msi-test.sh" "$package.msi" "$build/packages/$(basename "$package")" \
    "$build/packages/RunningCheck.dll"
fi

say "done in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
echo "$qt"
