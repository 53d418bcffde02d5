"""The privacy audit of a visit in Chromium: the page asked nothing of any other
address, set no cookie, keeps nothing but the service worker's copy of itself, and
broke none of its own Content-Security-Policy (page.FRAME_WATCH notes each breach)."""
from harness import Failure


def audit(b, origin, prefix):
    """Fails on anything kept or sent beyond the page's own server; gives what is kept."""
    # chrome: addresses are the browser's own pages (see Chromium.arrive), which a web
    # page cannot ask for.
    strangers = [u for u in b.requests if not u.startswith(origin + "/")
                 and not u.startswith(("data:", "blob:", "chrome:"))]
    if strangers:
        raise Failure(f"{prefix}: the page asked for other addresses: {strangers[:5]}")
    cookies = b.call("Network.getCookies", urls=[origin + "/"])["cookies"]
    if cookies:
        raise Failure(f"{prefix}: the page set cookies: {cookies}")
    kept = b.evaluate("""(async () => ({
        local: localStorage.length, session: sessionStorage.length,
        databases: (await indexedDB.databases()).map(d => d.name),
        caches: await caches.keys() }))()""", await_promise=True)
    if kept["local"] or kept["session"] or kept["databases"] or \
            any(not name.startswith("vexora-") for name in kept["caches"]):
        raise Failure(f"{prefix}: the page keeps more than its own files: {kept}")
    violations = b.evaluate("window.vexoraViolations")
    if violations:
        raise Failure(f"{prefix}: the Content-Security-Policy blocked: {violations}")
    return kept
