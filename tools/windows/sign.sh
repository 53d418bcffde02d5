#!/usr/bin/env bash
# Signs Windows programs, DLLs and installer packages with Authenticode, through
# Debian's osslsigncode, when a certificate is given:
#   VEXORA_SIGN_PFX=release.pfx VEXORA_SIGN_PASSWORD_FILE=password.txt \
#     bash tools/windows/sign.sh file.exe file.dll Vexora.msi
# VEXORA_SIGN_TIMESTAMP names a timestamp server (http://...): with it a signature
# stays valid after the certificate expires; releases want one, and it needs the network.
# Without VEXORA_SIGN_PFX nothing is signed and one line says so (--quiet: not even that).
set -euo pipefail
quiet=0
if [ "${1:-}" = --quiet ]; then quiet=1; shift; fi
if [ -z "${VEXORA_SIGN_PFX:-}" ]; then
  [ "$quiet" = 1 ] || echo "sign: no certificate (VEXORA_SIGN_PFX unset): nothing is signed"
  exit 0
fi
[ -f "$VEXORA_SIGN_PFX" ] || { echo "sign: no certificate file '$VEXORA_SIGN_PFX'" >&2; exit 1; }
: "${VEXORA_SIGN_PASSWORD_FILE:?sign: set VEXORA_SIGN_PASSWORD_FILE to the file that holds the certificate password}"
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/../packages.sh"
install_missing "sign" osslsigncode

options=(-pkcs12 "$VEXORA_SIGN_PFX" -readpass "$VEXORA_SIGN_PASSWORD_FILE" -h sha256
         -n Vexora -i https://www.tolvane.example/)
[ -z "${VEXORA_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$VEXORA_SIGN_TIMESTAMP")
# A half-written signed copy is never left beside its file, whatever ends the run.
signing=""
trap '[ -z "$signing" ] || rm -f "$signing"' EXIT
for file in "$@"; do
  signing=$file.signed
  osslsigncode sign "${options[@]}" -in "$file" -out "$signing" >/dev/null ||
    { echo "sign: could not sign $file" >&2; exit 1; }
  mv "$signing" "$file"
  signing=""
done
echo "sign: signed $# file(s) with $(basename "$VEXORA_SIGN_PFX")"
