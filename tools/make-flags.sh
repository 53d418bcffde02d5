#!/usr/bin/env bash
# Writes the country lists and renders the flag pictures into data/, one data
# set per language (English at the top of data/, the others in data/<code>/):
#   data/[<code>/]northamerica.txt      the ten countries, one a line, in
#                                        that language's alphabetical order
#   data/[<code>/]Flags2/<name>2.bmp    large flags, fitted into 225 x 120
#   data/[<code>/]Flags6/<name>.bmp     small flags, fitted into 177 x 105
# The languages are those of cmake/DataSet.cmake; each language's names, by ISO 3166
# code, and the locale whose order its list follows are in data/[<code>/]countries.txt.
# Beside each list, data/[<code>/]flagdescriptions.txt describes each flag in words,
# keyed by the list's names. Those are written by hand, never by this script; it
# only warns when a name of the list has no description.
# The drawings come from the npm package svg-country-flags 1.2.10 (public
# domain, see data/CREDITS.md). The pictures are committed, so building the
# program never needs npm; rerun this only to redraw them. Safe to rerun.
#
#   tools/make-flags.sh               fetch the drawings, render everything
#   tools/make-flags.sh --names-only  keep the committed English pictures and
#                                     only rewrite the lists and the other
#                                     languages' copies (no npm, no renderer;
#                                     only Debian's locales, for the sorting,
#                                     and CMake, for the languages)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
data=$here/data

names_only=0
case "${1-}" in
  '') ;;
  --names-only) names_only=1 ;;
  *) echo "usage: $0 [--names-only]" >&2; exit 2 ;;
esac

pkg='svg-country-flags'
ver=1.2.10
# Checksum of the registry tarball, so a changed package cannot slip in.
tgz_sha256=2576650b4568c8ee1a2a6ddaa45c0246be16735f229bb40b1a0a6f40424e5213

# --- tools -------------------------------------------------------------------
# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
# The locales' sources; the collations are compiled into our own folder below,
# so the machine's installed locales neither matter nor change.
install_missing "flags" locales cmake
if [ "$names_only" = 0 ]; then
  install_missing "flags" librsvg2-bin imagemagick
  command -v npm >/dev/null || install_missing "flags" npm
fi

# The languages, English first, and each one's names and collation.
mapfile -t langs < <(cmake -P "$here/cmake/DataSet.cmake")
[ ${#langs[@]} -gt 0 ] || { echo "cmake -P cmake/DataSet.cmake named no language" >&2; exit 1; }
base=${langs[0]}
folder() { if [ "$1" = "$base" ]; then echo "$data"; else echo "$data/$1"; fi; }

# codes: the countries, by ISO 3166 code, in the order of English's file; names[<lang>:
# <code>]: a country's name in a language; collation[<lang>]: the locale whose collation
# orders the language's list as the program's users read it. The names are also the
# picture file names.
declare -A names collation
codes=()
for lang in "${langs[@]}"; do
  file=$(folder "$lang")/countries.txt
  [ -f "$file" ] || { echo "$file is missing: the names of $lang's countries" >&2; exit 1; }
  collation[$lang]=$(sed -nE 's/^collation *= *([A-Za-z_@]+) *$/\1/p' "$file")
  [ -n "${collation[$lang]}" ] || { echo "$file: no line 'collation = <locale>'" >&2; exit 1; }
  these=()
  while IFS=$'\t' read -r code name; do
    names[$lang:$code]=$name
    these+=("$code")
  done < <(sed -nE 's/^([a-z]{2}) *= *(.*[^ ]) *$/\1\t\2/p' "$file")
  [ "$lang" != "$base" ] || codes=("${these[@]}")
  [ "$(printf '%s\n' "${these[@]}" | sort)" = "$(printf '%s\n' "${codes[@]}" | sort)" ] ||
    { echo "$file: not the countries of $(folder "$base")/countries.txt" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

export LOCPATH=$tmp/locales
mkdir -p "$LOCPATH"
for lang in "${langs[@]}"; do
  localedef -i "${collation[$lang]}" -f UTF-8 "$LOCPATH/${collation[$lang]}.UTF-8"
done

# Sorts lines in a language's order.
sort_as() { LC_ALL=${collation[$1]}.UTF-8 sort "${@:2}"; }
# sort falls back to byte order, silently, when a locale is missing; so each
# collation first sorts a few words whose byte order is wrong.
for lang in "${langs[@]}"; do
  want='éa eb'                                  # an accent does not count first
  [ "$lang" != es ] || want='éa eb nz ña oa'     # Ñ is a letter between N and O
  got=$(tr ' ' '\n' <<<"$want" | tac | sort_as "$lang" | paste -sd' ')
  [ "$got" = "$want" ] ||
    { echo "${collation[$lang]}.UTF-8 sorts '$want' as '$got'" >&2; exit 1; }
done

# Prints "code<TAB>name" for one language, sorted by that language's order.
country_rows() {
  local code
  for code in "${codes[@]}"; do
    printf '%s\t%s\n' "${names[$1:$code]}" "$code"
  done | sort_as "$1" -t$'\t' -k1,1 | awk -F'\t' -v OFS='\t' '{ print $2, $1 }'
}

# Writes a language's list and, for a language other than English, copies
# the English pictures under its names (the drawings are the same).
write_language() {
  local lang=$1 dir code name en
  dir=$(folder "$lang")
  mkdir -p "$dir/Flags2" "$dir/Flags6"
  if [ "$lang" != "$base" ]; then
    # A renamed country must not leave its old picture behind.
    rm -f "$dir/Flags2/"*.bmp "$dir/Flags6/"*.bmp
  fi
  country_rows "$lang" | cut -f2 >"$dir/northamerica.txt.tmp"
  mv -f "$dir/northamerica.txt.tmp" "$dir/northamerica.txt"
  while IFS= read -r name; do
    grep -q "^${name} *=" "$dir/flagdescriptions.txt" 2>/dev/null ||
      echo "warning: $dir/flagdescriptions.txt: no description for \"$name\"" >&2
  done <"$dir/northamerica.txt"
  [ "$lang" != "$base" ] || return 0
  while IFS=$'\t' read -r code name; do
    en=${names[$base:$code]}
    for f in "Flags2/${en}2.bmp|Flags2/${name}2.bmp" "Flags6/${en}.bmp|Flags6/${name}.bmp"; do
      [ -f "$data/${f%%|*}" ] || { echo "$data/${f%%|*}: missing; run without --names-only" >&2; exit 1; }
      cp -f "$data/${f%%|*}" "$dir/${f#*|}"
    done
  done < <(country_rows "$lang")
  echo "$lang: $(paste -sd, "$dir/northamerica.txt" | sed 's/,/, /g')"
}

if [ "$names_only" = 1 ]; then
  for lang in "${langs[@]}"; do write_language "$lang"; done
  exit 0
fi

# --- drawings ----------------------------------------------------------------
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

for code in "${codes[@]}"; do
  name=${names[$base:$code]}
  svg=$svgdir/$code.svg
  size=$(svg_size "$svg")
  [ -n "$size" ] || { echo "$svg: no viewBox" >&2; exit 1; }
  read -r sw sh <<<"$size"
  read -r w h <<<"$(fit "$sw" "$sh" 225 120)"
  render "$svg" "$w" "$h" "$data/Flags2/${name}2.bmp"
  read -r w h <<<"$(fit "$sw" "$sh" 177 105)"
  render "$svg" "$w" "$h" "$data/Flags6/${name}.bmp"
  echo "$name: $code.svg ($sw x $sh)"
done

for lang in "${langs[@]}"; do write_language "$lang"; done
