#!/usr/bin/env python3
"""Cuts the fonts the browser page carries down to the letters it can show.

Debian's Liberation faces hold Greek, Cyrillic, Hebrew and more: four of them were 1.6 MB
of the page's program, a third of what it downloads once compressed. The page shows
English, Spanish and French only, so each face keeps Latin (Basic Latin, Latin-1,
Latin Extended-A), general punctuation, the euro and trade mark signs, and every
character of the given text files (the translations and the data set), whatever it is.
Outlines, hinting, kerning and advance widths of the kept letters are left as they are,
so text is drawn and measured as with the whole face.

  subset-fonts.py --out DIR --texts FILE... -- FONT...

Python 3 with fontTools (Debian: python3-fonttools).
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("subset-fonts: fontTools is missing (Debian: python3-fonttools)")

RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x20AC, 0x20AC), (0x2122, 0x2122)]


def kept_characters(text_files):
    keep = set()
    for first, last in RANGES:
        keep.update(range(first, last + 1))
    for path in text_files:
        try:
            if path.endswith(".ts"):  # Qt Linguist's XML, whose entities stand for letters
                text = "".join(ET.parse(path).getroot().itertext())
            else:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
        except (OSError, ET.ParseError) as e:
            sys.exit(f"subset-fonts: {path}: {e}")
        keep.update(ord(c) for c in text if ord(c) >= 0x20)
    return keep


def widths(font, characters):
    """Advance width of each of the characters the face has."""
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    return {c: metrics[cmap[c]][0] for c in characters if c in cmap}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--texts", nargs="*", default=[])
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    keep = kept_characters(args.texts)
    os.makedirs(args.out, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]  # kerning and ligatures as in the whole face
    options.name_IDs = ["*"]  # the family names the program asks for
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's time stamp, which fontTools cannot cut
    options.recalc_bounds = False  # the face's ascent and descent stay as they were
    for path in args.fonts:
        font = TTFont(path)
        whole = widths(font, keep)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=keep)
        subsetter.subset(font)
        out = os.path.join(args.out, os.path.basename(path))
        font.save(out)
        # Every letter the whole face had is there, as wide as it was.
        cut = widths(TTFont(out), keep)
        if cut != whole:
            lost = sorted(set(whole.items()) ^ set(cut.items()))[:5]
            sys.exit(f"subset-fonts: {path}: letters lost or changed, e.g. {lost}")
        print(f"subset-fonts: {os.path.basename(path)}: {os.path.getsize(path)} -> "
              f"{os.path.getsize(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
