#!/usr/bin/env python3
"""Lays out the page's data set for Emscripten's file packager, each picture once.

The languages share most of their pictures byte for byte (es/Flags6/México.bmp is
Flags6/Mexico.bmp), and the page packs every language. Packed as they are, the same
bytes went three times through the download, the service worker's cache and the
browser's memory. Here each distinct file is copied once into the staging folder, and
a script for the program's start (Emscripten's --pre-js) makes every other name a
symbolic link to that copy, so that the program finds the whole data set by its usual
names.

    pack-data.py --data-dir DATA --list data-set.txt --stage DIR --links-js FILE
"""

import argparse
import hashlib
import json
import os
import shutil
import sys


def plan(data_dir, names):
    """Returns (kept, links): the names packed as files, and (name, kept name) pairs."""
    first = {}
    kept, links = [], []
    for name in names:
        path = os.path.join(data_dir, name)
        try:
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).digest()
        except OSError as e:
            sys.exit(f"pack-data: {path}: {e.strerror}")
        if digest in first:
            links.append((name, first[digest]))
        else:
            first[digest] = name
            kept.append(name)
    return kept, links


def stage(data_dir, kept, stage_dir):
    """Makes stage_dir hold the kept files and nothing else."""
    shutil.rmtree(stage_dir, ignore_errors=True)
    for name in kept:
        target = os.path.join(stage_dir, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(data_dir, name), target)


def links_script(links):
    pairs = ",\n    ".join(json.dumps(["/" + name, "/" + target], ensure_ascii=False)
                             for name, target in links)
    return f"""// Made by tools/wasm/pack-data.py. The data set's files that are the same in more than
// one language are packed once; their other names are links to that copy, made before
// the program starts.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {{
  for (const [name, target] of [
    {pairs}]) {{
    FS.mkdirTree(name.slice(0, name.lastIndexOf('/')));
    FS.symlink(target, name);
  }}
}});
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--list", required=True, help="the data set, a path a line")
    parser.add_argument("--stage", required=True)
    parser.add_argument("--links-js", required=True)
    args = parser.parse_args()

    with open(args.list, encoding="utf-8") as f:
        names = [line.strip() for line in f if line.strip()]
    if not names:
        sys.exit(f"pack-data: {args.list} lists no files")
    kept, links = plan(args.data_dir, names)
    stage(args.data_dir, kept, args.stage)
    with open(args.links_js, "w", encoding="utf-8") as f:
        f.write(links_script(links))
    print(f"pack-data: {len(kept)} files packed, {len(links)} linked")


if __name__ == "__main__":
    main()
