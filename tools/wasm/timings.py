"""What the page costs a learner, as the browser test notes it in --out/timings.json: the
download's size, the page's own marks and the frame's first paint, each program file
fetched once, the time from a click to what it shows."""
import json
import os

from harness import Failure


def download_sizes(site):
    """Bytes of each file of the page as is, and of its gzip and brotli copies (the build
    makes them; a file without copies is sent as it is)."""
    sizes = {}
    for name in sorted(os.listdir(site)):
        if name.endswith((".gz", ".br")):
            continue
        path = os.path.join(site, name)
        raw = os.path.getsize(path)
        sizes[name] = {"bytes": raw,
                       "gzip": os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else raw,
                       "brotli": os.path.getsize(path + ".br") if os.path.exists(path + ".br") else raw}
    sizes["total"] = {k: sum(v[k] for v in sizes.values()) for k in ("bytes", "gzip", "brotli")}
    return sizes


def stage_marks(b):
    """The page's own marks and the frame's first paint, in ms from navigation (the
    frame's as page.FRAME_WATCH noted it)."""
    marks = b.evaluate("Object.fromEntries(performance.getEntriesByType('mark')"
                       ".filter(m => m.name.startsWith('vexora-'))"
                       ".map(m => [m.name.slice(7), Math.round(m.startTime)]))")
    marks["frame"] = round(b.evaluate("window.vexoraFrameShownAt"))
    return marks


def fetched_once(b, prefix):
    """The program's files came down once each: the page preloads its two scripts, and
    a preload the browser cannot match to its use is fetched a second time."""
    counts = b.evaluate("""Object.fromEntries(
        ['vexora.js', 'qtloader.js', 'vexora.wasm', 'vexora.data'].map((f) => [f,
         performance.getEntriesByType('resource')
           .filter((e) => new URL(e.name).pathname.endsWith('/' + f)).length]))""")
    if any(n != 1 for n in counts.values()):
        raise Failure(f"{prefix}: the page's files were fetched {counts} times")


def click_to_shown(s, name, condition_js, what):
    """ms from just before a click on the widget `name` to the next frame after the
    condition holds: an upper bound, as it holds the DevTools round trips and the wait
    for a frame."""
    before = s.b.evaluate("performance.now()")
    s.click(name)
    # The click is handled before chromium acknowledges it.
    after = s.wait(condition_js, what)
    return round(after - before, 1)


def write(out, timings):
    with open(os.path.join(out, "timings.json"), "w") as f:
        json.dump(timings, f, indent=1)
