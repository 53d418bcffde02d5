#!/usr/bin/env python3
"""Makes the browser page's folder from the built program (run by the build):

    make-site.py --site DIR --version V --page-dir resources/wasm --texts TEXTS FILE...

Copies the FILEs (the program, its data, Qt's loader, the icons) and the page's own
files into DIR, with the page's texts in every language (TEXTS, the build's
page-texts.json) put into its script; writes index.html with its
Content-Security-Policy and the sizes of the files its progress bar counts, and the
service worker (sw.js) with every file's size and SHA-256 and a cache name made of the
version and a digest of the files, so that one build is cached whole and only as built;
then writes a gzip and a brotli copy beside every file that compresses, for servers that
send precompressed files.

The policy allows no inline script and no eval. Qt's platform plugin adds one <style>
element of its own; the policy allows that one by its digest, read from the program
(the text is a string constant in vexora.wasm), and no other inline style.
"""
import argparse
import base64
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

PAGE_FILES = ["vexora-page.js", "vexora-page.css", "manifest.webmanifest"]
TEXTS_MARK = "/* @VEXORA_PAGE_TEXTS@ */ {}"
# What the page's progress bar counts: the program, its data and the two scripts that
# start it, nearly all of the page's bytes.
DOWNLOADS = ["vexora.wasm", "vexora.data", "vexora.js", "qtloader.js"]
# Already compressed: a compressed copy would only be larger.
STORED = (".png",)


def qt_style_digest(wasm):
    """The CSP hash of the text of Qt's <style> element, as it is in the program."""
    with open(wasm, "rb") as f:
        data = f.read()
    start = data.find(b"\n.qt-screen {")
    if start < 0:
        sys.exit("make-site: Qt's style text is not in the program; the policy would block it")
    end = data.index(b"\0", start)
    if data.find(b"\n.qt-screen {", start + 1) >= 0:
        sys.exit("make-site: Qt's style text is in the program twice")
    digest = hashlib.sha256(data[start:end]).digest()
    return "'sha256-" + base64.b64encode(digest).decode() + "'"


def policy(style):
    return "; ".join([
        "default-src 'none'",
        "script-src 'self' 'wasm-unsafe-eval'",
        f"style-src 'self' {style}",
        "img-src 'self' data: blob:",
        "font-src 'self'",
        "connect-src 'self'",
        "worker-src 'self'",
        "manifest-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--page-dir", required=True)
    parser.add_argument("--texts", required=True)
    parser.add_argument("--brotli", default=shutil.which("brotli"))
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    if not args.brotli:
        sys.exit("make-site: brotli not found (Debian: brotli)")

    site = args.site
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    for path in args.files + [os.path.join(args.page_dir, f) for f in PAGE_FILES]:
        shutil.copy2(path, site)
    with open(args.texts, encoding="utf-8") as f:
        texts = json.load(f)
    script = os.path.join(site, "vexora-page.js")
    with open(script, encoding="utf-8") as f:
        code = f.read()
    if code.count(TEXTS_MARK) != 1:
        sys.exit(f"make-site: vexora-page.js lacks {TEXTS_MARK}, where its texts go")
    with open(script, "w", encoding="utf-8") as f:
        f.write(code.replace(TEXTS_MARK, json.dumps(texts, ensure_ascii=False)))

    csp = policy(qt_style_digest(os.path.join(site, "vexora.wasm")))
    with open(os.path.join(args.page_dir, "index.html"), encoding="utf-8") as f:
        page = f.read()
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in DOWNLOADS}
    marks = {"@VEXORA_CSP@": csp, "@VEXORA_VERSION@": args.version,
             "@VEXORA_DOWNLOAD_BYTES@": str(sum(sizes.values())),
             "@VEXORA_DOWNLOADS@": " ".join(f"{name}:{size}" for name, size in sizes.items())}
    for mark, text in marks.items():
        if mark not in page:
            sys.exit(f"make-site: index.html lacks {mark}")
        page = page.replace(mark, text)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    # The same policy for a server that sends it as a header (docs/browser.md, "Hosting").
    with open(os.path.join(os.path.dirname(os.path.abspath(site)),
                           "content-security-policy.txt"), "w", encoding="utf-8") as f:
        f.write(csp + "\n")

    files = sorted(os.listdir(site))
    digest = hashlib.sha256()
    table = {}
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        digest.update(name.encode() + b"\0" + hashlib.sha256(data).digest())
        table[name] = {"bytes": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    cache = f"vexora-{args.version}-{digest.hexdigest()[:16]}"
    with open(os.path.join(args.page_dir, "sw.js.in"), encoding="utf-8") as f:
        worker = f.read()
    # One file a line, so that a change between builds reads as a change of that line.
    files_js = "{\n" + ",\n".join(f"  {json.dumps(name)}: {json.dumps(entry)}"
                                    for name, entry in table.items()) + ",\n}"
    worker = worker.replace("@VEXORA_CACHE@", cache).replace("@VEXORA_FILES@", files_js)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    for name in sorted(os.listdir(site)):
        if name.endswith(STORED):
            continue
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        subprocess.run([args.brotli, "--quality=11", "--force", "--output=" + path + ".br", path],
                       check=True)
    print(f"make-site: {site}: {len(files) + 1} files, cache {cache}")


if __name__ == "__main__":
    main()
