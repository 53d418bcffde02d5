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
    """Copies the kept files into stage_dir, leaving unchanged ones alone (so that an
    unchanged data set does not relink the program) and removing what is no longer kept."""
    wanted = set()
    for name in kept:
        source = os.path.join(data_dir, name)
        target = os.path.join(stage_dir, name)
        wanted.add(os.path.normpath(target))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(source, "rb") as f:
            data = f.read()
        try:
            with open(target, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            shutil.copyfile(source, target)
    for root, dirs, files in os.walk(stage_dir, topdown=False):
        for file in files:
            path = os.path.normpath(os.path.join(root, file))
            if path not in wanted:
                os.remove(path)
        for folder in dirs:
            path = os.path.join(root, folder)
            if not os.listdir(path):
                os.rmdir(path)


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


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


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
    os.makedirs(args.stage, exist_ok=True)
    stage(args.data_dir, kept, args.stage)
    write_if_changed(args.links_js, links_script(links))
    print(f"pack-data: {len(kept)} files packed, {len(links)} linked")


if __name__ == "__main__":
    main()
