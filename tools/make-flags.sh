#!/usr/bin/env bash
# Writes the country list and renders the flag pictures into data/:
#   data/northamerica.txt        the ten countries, one a line
#   data/Flags2/<name>2.bmp      large flags, fitted into 225 x 120
#   data/Flags6/<name>.bmp       small flags, fitted into 177 x 105
# The drawings come from the npm package svg-country-flags 1.2.10 (public
# domain, see data/CREDITS.md). The pictures are committed, so building the
# program never needs npm; rerun this only to redraw them. Safe to rerun.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
data=$here/data

pkg='svg-country-flags'
ver=1.2.10
# Checksum of the registry tarball, so a changed package cannot slip in.
tgz_sha256=2576650b4568c8ee1a2a6ddaa45c0246be16735f229bb40b1a0a6f40424e5213

# Country name -> ISO 3166 alpha-2 code, in the order of the list file.
names=(Belize Canada "Costa Rica" "El Salvador" Guatemala Honduras Mexico Nicaragua Panama "United States")
codes=(bz ca cr sv gt hn mx ni pa us)

# --- tools -------------------------------------------------------------------
sudo_=()
[ "$(id -u)" -eq 0 ] || sudo_=(sudo)
missing=()
for p in librsvg2-bin imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_[@]}" apt-get update
  "${sudo_[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
command -v npm >/dev/null || { echo "needs npm (apt-get install npm)" >&2; exit 1; }

# --- drawings ----------------------------------------------------------------
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "$pkg@$ver" >/dev/null)
tgz=$tmp/$pkg-$ver.tgz
echo "$tgz_sha256  $tgz" | sha256sum -c --quiet -
tar -xzf "$tgz" -C "$tmp"
svgdir=$tmp/package/svg

# The package's Honduras drawing still has the blue used before 2022; the
# flag law of 2022 made it turquoise.
hn=$svgdir/hn.svg
grep -qi '#0073cf' "$hn" || { echo "hn.svg: expected colour #0073cf not found" >&2; exit 1; }
sed -i 's/#0073cf/#00bce4/Ig' "$hn"

# Prints "width height" of an SVG from its viewBox (none of ours has explicit
# width/height on the root, so the viewBox is the drawing's own proportion).
svg_size() {
  local root
  root=$(tr '\n' ' ' <"$1" | grep -o '<svg[^>]*>' | head -n1)
  if grep -qE '[[:space:]](width|height)=' <<<"$root"; then
    echo "$1: root has width/height; check its proportions by hand" >&2
    return 1
  fi
  sed -nE 's/.*viewBox="[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)".*/\1 \2/p' <<<"$root"
}

# Prints "w h": the largest size of aspect sw:sh that fits a bw x bh box.
fit() {
  awk -v sw="$1" -v sh="$2" -v bw="$3" -v bh="$4" 'BEGIN {
    if (sw * bh >= sh * bw) { w = bw; h = int(bw * sh / sw + 0.5) }
    else                    { h = bh; w = int(bh * sw / sh + 0.5) }
    print w, h
  }'
}

# Checks the BMP header: 24 bits per pixel, no compression, the given size.
check_bmp() {
  local f=$1 w=$2 h=$3 magic bpp comp
  magic=$(head -c 2 "$f")
  bpp=$(od -An -tu2 -j28 -N2 "$f" | tr -d ' ')
  comp=$(od -An -tu4 -j30 -N4 "$f" | tr -d ' ')
  if [ "$magic" != BM ] || [ "$bpp" != 24 ] || [ "$comp" != 0 ] ||
    [ "$(identify -format '%w %h' "$f")" != "$w $h" ]; then
    echo "$f: not a ${w}x${h} 24-bit uncompressed BMP" >&2
    return 1
  fi
}

# Draws with rsvg-convert (ImageMagick's own SVG reader loses the coats of
# arms) and lets ImageMagick only write the BMP.
render() {
  local svg=$1 w=$2 h=$3 out=$4 png=$tmp/render.png
  rsvg-convert -w "$w" -h "$h" -b white -f png -o "$png" "$svg"
  convert "$png" -background white -alpha remove -alpha off -type TrueColor "BMP3:$out.tmp"
  check_bmp "$out.tmp" "$w" "$h"
  mv -f "$out.tmp" "$out"
}

# --- output ------------------------------------------------------------------
mkdir -p "$data/Flags2" "$data/Flags6"
printf '%s\n' "${names[@]}" >"$data/northamerica.txt"

for i in "${!names[@]}"; do
  name=${names[$i]}
  svg=$svgdir/${codes[$i]}.svg
  size=$(svg_size "$svg")
  [ -n "$size" ] || { echo "$svg: no viewBox" >&2; exit 1; }
  read -r sw sh <<<"$size"
  read -r w h <<<"$(fit "$sw" "$sh" 225 120)"
  render "$svg" "$w" "$h" "$data/Flags2/${name}2.bmp"
  read -r w h <<<"$(fit "$sw" "$sh" 177 105)"
  render "$svg" "$w" "$h" "$data/Flags6/${name}.bmp"
  echo "$name: ${codes[$i]}.svg ($sw x $sh)"
done
