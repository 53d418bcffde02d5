"""The page on a school's network, tried in Chromium and Firefox from a server of the
test's own (fault_server.py) that sends the build's brotli copies as a school's server
would and breaks on request:

- Faults: vexora.wasm cut off half-way; vexora.data answered with 404, then 500;
  vexora.wasm answered by a web filter's page (200, text/html); the server stopped
  during the download. Each time the page says, in its language, what failed and
  names the file within 2 s of the fault, with nothing thrown to the console, and its
  "Try again" button brings the program up once the server is well again. Also a
  download that stops moving, its connection open: told after the page's 30 s.
- The offline copy: a new build whose files arrive cut or rewritten is never cached,
  the build before it stays in use (offline too), and the next visit with a good
  server installs the new build whole.
- Slow links (DevTools Network.emulateNetworkConditions): the progress bar moves at
  least once a second, is read as a progress bar by the accessibility tree, and the
  frame shows; the time to the frame is set against the pure transfer time of the
  page's bytes at that rate.
- Firefox (Marionette, the server pacing the bytes itself): a fault's message, then the
  progress bar on a slow link, then the frame.

Called by browser-test.py. Screenshots go into args.out as network-*.png; figures into
the timings under "network".
"""
import hashlib
import json
import os
import re
import shutil
import tempfile
import time

from devtools import Chromium
from harness import LOAD_TIMEOUT, STEP_TIMEOUT, Failure, wait_until
from marionette import Firefox
from page import FRAME_WATCH, save_screenshot, wait_frame
from servers import FaultServer, Pace

# How soon a fault is told (2 s at most is the goal) and how often the bar moves (once a
# second) follow the machine's load: they are figures for the benchmark's results. The
# test fails on what a learner would see whatever the load: a message that comes before
# the fault, or never, and a bar that stands still for a third of the download.
FAULT_GOAL = 2.0  # s
BAR_GOAL = 1000  # ms
BAR_STUCK_SHARE = 1 / 3  # of the pure transfer time
BAR_STUCK_LEAST = 5000  # ms: a short download's first round trip may take that on a loaded machine

# Set before the page's scripts: every change of the progress bar's value, by the page's
# clock.
PROGRESS_WATCH = """
window.vexoraBarMoves = [];
new MutationObserver((changes) => {
  for (const c of changes)
    if (c.target.id === 'vexora-progress')
      window.vexoraBarMoves.push([performance.now(), Number(c.target.value)]);
}).observe(document, { subtree: true, attributes: true, attributeFilter: ['value'] });
"""

# What the page shows of a fault, and when it showed it (ms since the epoch).
FAULT_SHOWN = """(() => {
  const box = document.querySelector('#vexora-fault');
  if (!box || box.hidden || !window.vexoraFault) return null;
  const mark = performance.getEntriesByName('vexora-fault')[0];
  const button = document.querySelector('#vexora-again');
  const r = button.getBoundingClientRect();
  return { kind: window.vexoraFault.kind, file: window.vexoraFault.file,
           status: window.vexoraFault.status || null,
           title: document.querySelector('#vexora-fault-title').textContent,
           what: document.querySelector('#vexora-fault-what').textContent,
           advice: document.querySelector('#vexora-fault-advice').textContent,
           button: button.textContent, focused: document.activeElement === button,
           barHidden: document.querySelector('#vexora-load').hidden,
           at: mark ? performance.timeOrigin + mark.startTime : null,
           x: r.x + r.width / 2, y: r.y + r.height / 2 };
})()"""

# Words each message must hold, by language: the file's name is in every one.
EXPECTED = {
    "en": {"title": "Vexora could not be loaded.", "button": "Try again",
           "cut": "arrived only in part", "unreachable": "did not answer",
           "stalled": "stopped arriving 30 seconds ago",
           "missing": "error 404", "serverError": "error 500", "filter": "web filter",
           "notLoaded": "could not be downloaded"},
    "es": {"title": "No se pudo cargar Vexora.", "button": "Reintentar",
           "cut": "solo llegó en parte", "unreachable": "no respondió",
           "stalled": "dejó de llegar hace 30 segundos",
           "missing": "error 404", "serverError": "error 500", "filter": "filtro web",
           "notLoaded": "No se pudo descargar"},
    "fr": {"title": "Vexora n’a pas pu être chargé.", "button": "Réessayer",
           "cut": "n’est arrivé qu’en partie", "unreachable": "n’a pas répondu",
           "stalled": "n’arrive plus depuis 30 secondes",
           "missing": "erreur 404", "serverError": "erreur 500", "filter": "filtre web",
           "notLoaded": "n’a pas pu être téléchargé"},
}


def message_kind(fault):
    if fault["kind"] != "status":
        return fault["kind"]
    return "missing" if fault["status"] == 404 else \
        "serverError" if fault["status"] >= 500 else "refused"


def exceptions(b):
    return [line for line in b.console if line.startswith("exception:")]


def check_fault(b, server, name, language, kinds, files, out, shot, after=0):
    """Waits for the fault's message, due `after` seconds after the fault, and checks
    it; returns what it showed."""
    shown = wait_until(lambda: f"network: {name}: no fault message; console: {b.console[-10:]}",
                       lambda: b.evaluate(FAULT_SHOWN), STEP_TIMEOUT + after)
    words = EXPECTED[language]
    kind = message_kind(shown)
    if kind not in kinds or shown["file"] not in files:
        raise Failure(f"network: {name}: the page told of {kind} in {shown['file']}, "
                      f"not {kinds} in {files}: {shown}")
    if shown["title"] != words["title"] or words[kind] not in shown["what"] or \
            f"({shown['file']})" not in shown["what"] or shown["button"] != words["button"]:
        raise Failure(f"network: {name}: the message reads {shown}")
    if not shown["barHidden"] or not shown["focused"]:
        raise Failure(f"network: {name}: the bar stays or the button lacks focus: {shown}")
    faults = [t for t, _, what in server.events if what != "stopped"] or \
        [t for t, _, _ in server.events]
    delay = shown["at"] / 1000 - faults[-1]
    if delay <= after - 0.5:
        raise Failure(f"network: {name}: the message came {delay:.2f} s after the fault, "
                      f"before its {after} s")
    thrown = exceptions(b)
    if thrown:
        raise Failure(f"network: {name}: thrown to the console: {thrown}")
    path = save_screenshot(b, os.path.join(out, f"network-{shot}.png"))
    print(f"browser test: network: {name}: {shown['what']} ({delay * 1000:.0f} ms after "
          f"the fault{'' if delay <= after + FAULT_GOAL else f', over the {FAULT_GOAL} s goal'})")
    return dict(shown, delay_ms=round(delay * 1000), screenshot=path)


def press_again(b, shown):
    """The button pressed with the mouse, where it is; returns once the page it reloads
    has begun."""
    origin = b.evaluate("performance.timeOrigin")

    def reloaded():
        try:
            return b.evaluate("performance.timeOrigin") != origin
        except Failure:  # between the two pages
            return False
    b.click(shown["x"], shown["y"])
    wait_until("network: Try again did not reload the page", reloaded, STEP_TIMEOUT)


def fault_case(args, name, rounds, language="en", languages="en-US,en", query=""):
    """rounds: (queue the faults on the server, the kinds told, the files named[, the
    seconds from the fault to its message]), each ended by the page's "Try again"; after
    the last, the server is well and the frame shows."""
    server = FaultServer(args.site)
    b = Chromium(languages)
    told = []
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
        for i, (setup, kinds, files, *after) in enumerate(rounds):
            server.events.clear()
            setup(server)
            if i == 0:
                b.arrive(server.url("index.html" + query))
            else:
                press_again(b, told[-1])
            shot = name if len(rounds) == 1 else f"{name}-{i + 1}"
            told.append(check_fault(b, server, name, language, kinds, files,
                                    args.out, shot, *after))
            # The page is reloaded below: the fault's state goes with it.
            if not server.running or server.events and server.events[-1][2] == "stall":
                server.stop()
                server.start()
            server.clear()
        press_again(b, told[-1])
        wait_frame(b, f"network: {name}, tried again")
        if b.evaluate("getComputedStyle(document.querySelector('#vexora-status')).display")\
                != "none":
            raise Failure(f"network: {name}: the status stays over the frame")
        thrown = exceptions(b)
        if thrown:
            raise Failure(f"network: {name}: thrown to the console: {thrown}")
        print(f"browser test: network: {name}: Try again brought the frame")
        return told
    finally:
        b.close()
        server.stop()


def faults(args, results):
    wasm, data = "vexora.wasm", "vexora.data"
    cases = {
        "wasm-cut": [(lambda s: s.fail(wasm, "cut"), ["cut"], [wasm])],
        "data-404-500": [(lambda s: s.fail(data, "status", 404), ["missing"], [data]),
                         (lambda s: s.fail(data, "status", 500), ["serverError"], [data])],
        "wasm-filter": [(lambda s: s.fail(wasm, "filter"), ["filter"], [wasm])],
        # Whichever download the stop breaks first is the one named.
        "server-stopped": [(lambda s: s.fail(wasm, "stop"), ["cut", "unreachable"],
                            [wasm, data, "vexora.js", "qtloader.js"])],
        # Half the program, then nothing on a connection that stays open.
        "wasm-stalled": [(lambda s: s.fail(wasm, "stall"), ["stalled"], [wasm], 30)],
    }
    for name, rounds in cases.items():
        results[name] = fault_case(args, name, rounds)
    # The same messages in the page's other languages.
    results["es-data-404"] = fault_case(
        args, "es-data-404",
        [(lambda s: s.fail(data, "status", 404), ["missing"], [data])], "es", "es-MX,es")
    results["fr-wasm-filter"] = fault_case(
        args, "fr-wasm-filter",
        [(lambda s: s.fail(wasm, "filter"), ["filter"], [wasm])], "fr", "en-US,en",
        "?lang=fr")


# The offline copy.

def worker_state(b):
    return b.evaluate("""navigator.serviceWorker.getRegistration().then(async (r) => ({
        controlled: !!navigator.serviceWorker.controller,
        active: !!(r && r.active), installing: !!(r && r.installing),
        waiting: !!(r && r.waiting), caches: await caches.keys() }))""", await_promise=True)


# Each file the cache holds, with its size and SHA-256.
CACHED = """caches.open(%s).then(async (cache) => {
  const hex = (b) => Array.from(new Uint8Array(b), (x) => x.toString(16).padStart(2, '0')).join('');
  const kept = {};
  for (const request of await cache.keys()) {
    const body = await (await cache.match(request)).arrayBuffer();
    kept[new URL(request.url).pathname.split('/').pop()] =
      { bytes: body.byteLength, sha256: hex(await crypto.subtle.digest('SHA-256', body)) };
  }
  return kept;
})"""


def worker_table(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    cache = re.search(r"const CACHE = '([^']+)';", text).group(1)
    files = re.search(r"const FILES = (\{.*?\n\});", text, re.S).group(1)
    return cache, json.loads(re.sub(r",\n\}$", "\n}", files))


def next_build(site, folder):
    """The site as the next build would be: the page's style changed, the worker's table
    and cache name with it."""
    shutil.copytree(site, folder)
    css = os.path.join(folder, "vexora-page.css")
    with open(css, "ab") as f:
        f.write(b"/* the next build */\n")
    for suffix in (".br", ".gz"):
        for name in ("vexora-page.css", "sw.js"):
            if os.path.exists(os.path.join(folder, name + suffix)):
                os.remove(os.path.join(folder, name + suffix))
    with open(css, "rb") as f:
        body = f.read()
    cache, table = worker_table(site)
    table["vexora-page.css"] = {"bytes": len(body), "sha256": hashlib.sha256(body).hexdigest()}
    sw = os.path.join(folder, "sw.js")
    with open(sw, encoding="utf-8") as f:
        text = f.read()
    files_js = "{\n" + ",\n".join(f"  {json.dumps(n)}: {json.dumps(e)}"
                                  for n, e in table.items()) + ",\n}"
    text = re.sub(r"const FILES = \{.*?\n\};", lambda _: f"const FILES = {files_js};", text,
                  flags=re.S)
    text = text.replace(cache, cache + "-next")
    with open(sw, "w", encoding="utf-8") as f:
        f.write(text)
    return cache + "-next", table


def check_cache(b, cache, table, what):
    kept = b.evaluate(CACHED % json.dumps(cache), await_promise=True)
    if kept != table:
        wrong = {n: (kept.get(n), table.get(n)) for n in set(kept) | set(table)
                 if kept.get(n) != table.get(n)}
        raise Failure(f"network: cache: {what}: the cache {cache} differs from the "
                      f"build: {wrong}")


def settle_worker(b, server, what, begun):
    """Until the update that the visit begun at request `begun` tried is over: the
    program fetched broken for the new worker, which is then no longer installing."""
    def done():
        if not any(r["fault"] for r in server.requests[begun:]):
            return None
        state = worker_state(b)
        return None if state["installing"] else state
    wait_until(f"network: cache: {what}: the update did not end", done, LOAD_TIMEOUT)
    time.sleep(0.5)
    server.clear()
    return worker_state(b)


def cache(args, results):
    temp = tempfile.mkdtemp(prefix="vexora-next-build-")
    try:
        old_cache, old_table = worker_table(args.site)
        new_cache, new_table = next_build(args.site, os.path.join(temp, "site"))
        server = FaultServer(args.site)
        b = Chromium("en-US,en")
        try:
            b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
            url = server.url()
            b.arrive(url)
            wait_frame(b, "network: cache: first visit")
            wait_until("network: cache: the worker never took the page",
                       lambda: worker_state(b)["controlled"], LOAD_TIMEOUT)
            check_cache(b, old_cache, old_table, "first visit")
            # The next build on the server, its program cut, then rewritten on the way;
            # the worker asks for each file twice (through the HTTP cache, then past it).
            server.folder = os.path.join(temp, "site")
            for fault in ("cut", "rewrite"):
                server.fail("vexora.wasm", fault)
                server.fail("vexora.wasm", fault)
                begun = len(server.requests)
                b.arrive(url)
                wait_frame(b, f"network: cache: the visit with a {fault} program")
                state = settle_worker(b, server, fault, begun)
                if state["caches"] != [old_cache] or state["waiting"]:
                    raise Failure(f"network: cache: after a {fault} program: {state}")
                check_cache(b, old_cache, old_table, f"after a {fault} program")
                print(f"browser test: network: cache: a {fault} program was not kept; "
                      f"the build before stays")
            # Without the server: the build before, whole.
            server.stop()
            b.call("Network.setCacheDisabled", cacheDisabled=True)
            b.arrive(url)
            wait_frame(b, "network: cache: offline after the failed updates")
            b.call("Network.setCacheDisabled", cacheDisabled=False)
            # A good server: the next build installs whole and takes over once the page of
            # the build before is gone.
            server.start()
            server.clear()
            b.arrive(url)
            wait_frame(b, "network: cache: the visit with a good server")
            wait_until("network: cache: the next build did not install", lambda: (
                lambda s: s["waiting"] or s["caches"] == [new_cache])(worker_state(b)),
                LOAD_TIMEOUT)
            b.arrive(url)
            wait_frame(b, "network: cache: the next build")
            state = wait_until("network: cache: the next build did not take over",
                               lambda: (lambda s: s if s["caches"] == [new_cache]
                                        and s["controlled"] else None)(worker_state(b)),
                               LOAD_TIMEOUT)
            check_cache(b, new_cache, new_table, "the next build")
            served = b.evaluate("fetch('vexora-page.css').then((r) => r.text())",
                                await_promise=True)
            if "the next build" not in served:
                raise Failure("network: cache: the page is not served from the next build")
            thrown = exceptions(b)
            if thrown:
                raise Failure(f"network: cache: thrown to the console: {thrown}")
            results["cache"] = {"before": old_cache, "after": new_cache}
            print("browser test: network: cache: the next build installed whole")
        finally:
            b.close()
            server.stop()
    finally:
        shutil.rmtree(temp, ignore_errors=True)


# Slow links.

def ax_progress(b):
    """The progress bar as the accessibility tree gives it, or None."""
    for node in b.call("Accessibility.getFullAXTree")["nodes"]:
        if node.get("ignored") or node.get("role", {}).get("value") != "progressbar":
            continue
        props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        return {"name": node.get("name", {}).get("value"), "value": node.get("value", {})
                .get("value"), "valuemin": props.get("valuemin"),
                "valuemax": props.get("valuemax")}
    return None


PAGE_BYTES = """(() => {
  const frame = window.vexoraFrameShownAt;
  const nav = performance.getEntriesByType('navigation')[0];
  let bytes = nav.encodedBodySize;
  const files = { 'index.html': nav.encodedBodySize };
  for (const e of performance.getEntriesByType('resource')) {
    if (e.startTime > frame) continue;
    bytes += e.encodedBodySize;
    files[new URL(e.name).pathname.split('/').pop()] = e.encodedBodySize;
  }
  const marks = Object.fromEntries(performance.getEntriesByType('mark')
    .filter((m) => m.name.startsWith('vexora-')).map((m) => [m.name.slice(7), Math.round(m.startTime)]));
  return { frame, bytes, files, marks, moves: window.vexoraBarMoves,
           max: Number(document.querySelector('#vexora-progress').max) };
})()"""


def slow_link(args, label, kbit, latency, runs, shots):
    server = FaultServer(args.site)
    rate = kbit * 1000 / 8  # bytes a second
    figures = []
    try:
        for run in range(runs):
            b = Chromium("en-US,en")
            try:
                b.call("Page.addScriptToEvaluateOnNewDocument",
                       source=FRAME_WATCH + PROGRESS_WATCH)
                b.call("Network.emulateNetworkConditions", offline=False, latency=latency,
                       downloadThroughput=rate, uploadThroughput=rate)
                b.arrive(server.url())
                if run == 0 and shots:
                    # Half-way: the bar as the learner sees it and as a screen reader has it.
                    wait_until(f"network: {label}: the bar never reached 30 %",
                               lambda: b.evaluate(
                                   "(() => { const p = document.querySelector('#vexora-progress');"
                                   " return p && p.value > 0.3 * p.max; })()"), LOAD_TIMEOUT)
                    b.call("Accessibility.enable")
                    bar = ax_progress(b)
                    if not bar or bar["name"] != "Loading Vexora…" or not bar["valuemax"] or \
                            not 0 < float(bar["value"] or 0) < float(bar["valuemax"]):
                        raise Failure(f"network: {label}: the accessibility tree has the "
                                      f"progress bar as {bar}")
                    save_screenshot(b, os.path.join(args.out, f"network-progress-{shots}.png"))
                    text = b.evaluate("document.querySelector('#vexora-bytes').textContent")
                    print(f"browser test: network: {label}: the bar at {text!r}, read as "
                          f"{bar}")
                wait_frame(b, f"network: {label}")
                page = b.evaluate(PAGE_BYTES)
                if b.evaluate("getComputedStyle(document.querySelector('#vexora-status'))"
                              ".display") != "none":
                    raise Failure(f"network: {label}: the bar stays over the frame")
                thrown = exceptions(b)
                if thrown:
                    raise Failure(f"network: {label}: thrown to the console: {thrown}")
            finally:
                b.close()
            # How the server sent each file (the brotli copy, if the browser asked for it).
            page["encodings"] = {r["path"]: r.get("encoding") for r in server.requests}
            server.requests.clear()
            moves = page["moves"]
            if not moves or moves[-1][1] < page["max"]:
                raise Failure(f"network: {label}: the bar ended at "
                              f"{moves[-1] if moves else None} of {page['max']}")
            full = next(t for t, v in moves if v >= page["max"])
            gaps = [b2[0] - a[0] for a, b2 in zip(moves, moves[1:]) if a[0] < full]
            gap = max(gaps + [moves[0][0] - page["marks"].get("start", 0)])
            transfer = page["bytes"] * 8 / (kbit * 1000) * 1000
            figures.append({"frame_ms": round(page["frame"]), "bytes": page["bytes"],
                            "transfer_ms": round(transfer),
                            "ratio": round(page["frame"] / transfer, 3),
                            "bar_moves": len(moves), "bar_longest_still_ms": round(gap),
                            "bar_full_ms": round(full), "marks": page["marks"],
                            "files": page["files"], "encodings": page["encodings"]})
            print(f"browser test: network: {label}: frame at {page['frame'] / 1000:.1f} s, "
                  f"{page['bytes']} bytes = {transfer / 1000:.1f} s at the rate "
                  f"({page['frame'] / transfer:.3f}x); the bar moved {len(moves)} times, "
                  f"still at most {gap:.0f} ms"
                  f"{'' if gap <= BAR_GOAL else f' (over the {BAR_GOAL} ms goal)'}")
            if gap > max(BAR_STUCK_LEAST, transfer * BAR_STUCK_SHARE):
                raise Failure(f"network: {label}: the bar stood still for {gap:.0f} ms of "
                              f"{transfer:.0f} ms of transfer")
    finally:
        server.stop()
    return figures


def slow_links(args, results):
    runs = int(os.environ.get("VEXORA_SLOW_RUNS", "1"))
    results["1.5 Mbit/s, 100 ms"] = slow_link(args, "1.5 Mbit/s", 1500, 100, runs, "en")
    results["400 kbit/s, 100 ms"] = slow_link(args, "400 kbit/s", 400, 100, 1, None)


# Firefox.

def firefox(args, results):
    """A fault's message, then "Try again" on a slow link (the server paces its bytes at
    1.5 Mbit/s): the progress bar moving, then the frame."""
    server = FaultServer(args.site)
    f = Firefox("en-US, en")
    try:
        server.fail("vexora.data", "status", 404)
        server.events.clear()
        f.navigate(server.url())
        shown = check_fault(f, server, "firefox-data-404", "en", ["missing"],
                            ["vexora.data"], args.out, "firefox-data-404")
        server.pace = Pace(1500 * 1000 / 8)
        press_again(f, shown)
        values = []

        def moving():
            try:
                value = f.evaluate(
                    "(() => { const p = document.querySelector('#vexora-progress');"
                    " return p && !document.querySelector('#vexora-load').hidden"
                    " ? [p.value, p.max] : null; })()")
            except Failure:  # between the two pages
                return False
            if value and 0.2 * value[1] < value[0] < 0.8 * value[1]:
                values.append(value[0])
            return len(values) >= 3 and values[-1] > values[0]
        wait_until("network: firefox: the bar did not move", moving, LOAD_TIMEOUT)
        save_screenshot(f, os.path.join(args.out, "network-firefox-progress.png"))
        wait_frame(f, "network: firefox")
        results["firefox"] = {"fault": shown, "bar_values": values}
        print("browser test: network: firefox: the fault's message, the bar, the frame")
    finally:
        f.close()
        server.stop()


def run_all(args, timings):
    results = timings.setdefault("network", {})
    faults(args, results)
    cache(args, results)
    slow_links(args, results)
    if not args.no_firefox:
        firefox(args, results)
