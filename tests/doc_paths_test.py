#!/usr/bin/env python3
"""Every path of the repository that the README and docs/*.md name exists.

    doc_paths_test.py SOURCE_TOP

A path is named in a code span (`tools/wasm/build.sh`, also as one word of a command
in one) or as a link's target ([testing](docs/testing.md#ci), pictures too). A code
span's word counts as a path when it starts with one of the repository's own top-level
folders and a slash; build folders, the installed system's paths and placeholders
(`data/<code>/`) are not the repository's. Links are relative to the document, as a
reader's viewer takes them; web addresses and anchors alone are left alone.

First the reader of paths is tried on small made-up documents, so that a reader that
finds nothing cannot pass for docs that are right.
"""
import os
import re
import sys

CODE_BLOCK = re.compile(r"^(```|~~~).*?^\1[ \t]*$", re.M | re.S)
CODE_SPAN = re.compile(r"`([^`]+)`")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
PLACEHOLDER = re.compile(r"[<>*?$%{}|]|\.\.\.")
TRAILING = ".,;:)'\""


def top_folders(top):
    """The repository's own top-level folders: build folders are the build's."""
    return {name for name in os.listdir(top)
            if os.path.isdir(os.path.join(top, name)) and not name.startswith("build")
            and name != ".git"}


def named_paths(text, doc_dir, folders):
    """(line, path relative to the top) for each path the document names."""
    found = []
    prose = CODE_BLOCK.sub(lambda m: "\n" * m.group(0).count("\n"), text)

    def line_of(offset):
        return prose.count("\n", 0, offset) + 1

    for span in CODE_SPAN.finditer(prose):
        for word in span.group(1).split():
            if PLACEHOLDER.search(word) or "\\" in word:
                continue
            word = word.lstrip("(\"'").rstrip(TRAILING)
            if "/" not in word:
                continue
            if word.split("/", 1)[0] in folders:
                found.append((line_of(span.start()), word))
    for link in LINK.finditer(prose):
        target = link.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I) or target.startswith("#"):
            continue
        target = target.split("#", 1)[0]
        path = os.path.normpath(os.path.join(doc_dir, target))
        found.append((line_of(link.start()), path.replace(os.sep, "/")))
    return found


def missing_paths(top, docs):
    """(document, line, path) for each named path that is not there, and how many
    paths were named in all."""
    folders = top_folders(top)
    missing, count = [], 0
    for doc in docs:
        with open(os.path.join(top, doc), encoding="utf-8") as f:
            text = f.read()
        for line, path in named_paths(text, os.path.dirname(doc), folders):
            count += 1
            if path.startswith("../") or not os.path.exists(os.path.join(top, path)):
                missing.append((doc, line, path))
    return missing, count


# The reader of paths on made-up documents: (name, document in docs/, paths it names).
READER_CASES = [
    ("a code span", "Run `tools/build.sh` once.", ["tools/build.sh"]),
    ("words of a command", "`bash tools/a.sh --out build/x src/b.cpp`",
     ["tools/a.sh", "src/b.cpp"]),
    ("a span over two lines", "`lupdate src\n-ts translations/x.ts`",
     ["translations/x.ts"]),
    ("punctuation after", "(`src/ui/`, `tests/x.py`)", ["src/ui/", "tests/x.py"]),
    ("a link beside the document", "[Windows](windows.md#ci)", ["docs/windows.md"]),
    ("a link to the top", "[read me](../README.md)", ["README.md"]),
    ("a picture", "![frame](screenshots/a.png \"The frame\")", ["docs/screenshots/a.png"]),
    ("placeholders", "`data/<code>/`, `tools/*.sh`, `src/...`", []),
    ("no top-level folder", "`ui/Twips.h`, `build/data-set.txt`, `/usr/lib/x`", []),
    ("a Windows path", "`src\\vexora.exe`, `C:/src/x`", []),
    # Any scheme is an address, not a path (no host needed to show it).
    ("addresses and anchors", "[mail](mailto:office) [file](file:src/a) [up](#top)", []),
    ("a fenced block", "```sh\nbash tools/a.sh `src/b.cpp`\n```\n`tests/c.py`", ["tests/c.py"]),
]


def reader_faults():
    folders = {"src", "tests", "tools", "translations", "docs"}
    faults = []
    for name, text, expected in READER_CASES:
        got = [path for _, path in named_paths(text, "docs", folders)]
        if got != expected:
            faults.append(f"reader, {name}: {got}, not {expected}")
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    top = sys.argv[1]
    faults = reader_faults()
    docs = ["README.md"] + sorted(os.path.join("docs", name)
                                  for name in os.listdir(os.path.join(top, "docs"))
                                  if name.endswith(".md"))
    missing, count = missing_paths(top, docs)
    faults += [f"{doc}:{line}: names {path}, which the repository does not have"
               for doc, line, path in missing]
    if count == 0:
        faults.append("the documents name no path at all: the reader of paths is broken")
    for fault in faults:
        print(fault)
    print(f"{count} paths in {len(docs)} documents, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
