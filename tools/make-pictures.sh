#!/usr/bin/env bash
# Draws the program's own pictures (welcome picture, About picture, icon) with
# ImageMagick. Rerun it after changing a drawing; the results are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/resources/pictures
mkdir -p "$out"
command -v convert >/dev/null || { echo "needs ImageMagick (apt-get install imagemagick)" >&2; exit 1; }

# Welcome: a globe turned to North America, with a flag on a pole planted on it.
convert -size 239x203 xc:'#C0FFFF' \
  -fill '#2E6FB7' -stroke '#1B3F6B' -strokewidth 2 -draw 'circle 110,110 110,22' \
  -fill none -stroke '#7FB0E0' -strokewidth 1 \
  -draw 'ellipse 110,110 44,88 0,360' -draw 'ellipse 110,110 88,30 0,360' \
  -draw 'line 110,22 110,198' -draw 'line 22,110 198,110' \
  -fill '#4E9A3A' -stroke '#2F6B22' -strokewidth 1 \
  -draw 'polygon 52,58 88,40 128,38 150,52 140,70 126,76 132,92 118,104 108,122 96,132 112,150 104,156 86,136 72,112 62,92 48,80' \
  -fill '#F2F2F2' -stroke none -draw 'polygon 96,34 126,28 140,36 112,42' \
  -stroke '#5A3A1A' -strokewidth 3 -draw 'line 170,28 170,112' \
  -stroke none -fill '#F4C430' -draw 'rectangle 172,30 222,60' \
  -fill '#1F4E9C' -draw 'polygon 197,34 201,42 210,43 203,49 205,57 197,53 189,57 191,49 184,43 193,42' \
  -fill '#C0FFFF' -draw 'rectangle 0,201 238,202' \
  -type TrueColor "PNG24:$out/welcome.png"

# About: a small waving flag on a pole, 83 x 71, 24-bit.
convert -size 83x71 xc:'#C0C0C0' \
  -stroke '#4A3018' -strokewidth 3 -draw 'line 14,6 14,66' \
  -stroke none -fill '#1F4E9C' -draw 'polygon 16,8 40,4 64,10 76,8 76,38 64,40 40,34 16,38' \
  -fill white -draw 'polygon 16,18 40,14 64,20 76,18 76,28 64,30 40,24 16,28' \
  -fill '#D52B1E' -draw 'circle 46,22 46,26' \
  -fill '#6B6B6B' -draw 'rectangle 8,64 22,68' \
  -type TrueColor "BMP3:$out/about.bmp"

# Icon: the same flag on a rounded tile, drawn at the sizes desktops ask for; the
# browser page's installable app also wants 192 and 512, drawn at full size.
icon() {  # icon SIZE: drawn on a 256 tile, scaled as a drawing for the larger sizes
  local size=$1 scale=1
  [ "$size" -le 256 ] || scale=2
  convert -size $((256 * scale))x$((256 * scale)) xc:none \
    -fill '#2E6FB7' -draw "scale $scale,$scale roundrectangle 8,8 248,248 40,40" \
    -stroke '#F2E6C8' -strokewidth $((14 * scale)) -draw "scale $scale,$scale line 64,40 64,220" \
    -stroke none -fill '#D52B1E' \
    -draw "scale $scale,$scale polygon 70,46 130,34 190,52 212,46 212,136 190,142 130,124 70,136" \
    -fill white -draw "scale $scale,$scale polygon 70,76 130,64 190,82 212,76 212,106 190,112 130,94 70,106" \
    -resize ${size}x${size} "PNG32:$out/vexora-$size.png"
}
for size in 16 32 48 64 128 192 256 512; do
  icon "$size"
done

# The Windows icon (program file, Start menu, installer): the same drawings in one file.
convert "$out"/vexora-{16,32,48,256}.png "$out/vexora.ico"
