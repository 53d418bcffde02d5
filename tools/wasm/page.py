"""The program's page as the browser test reads it: the widgets shown (the program's
read-only list, vexoraShownWidgets, as the canvas itself has no text to read), the one
test of "the frame is shown", and a Session that finds the windows' controls by name,
clicks them where they are and reads the message boxes."""
import json
import os

from harness import LOAD_TIMEOUT, STEP_TIMEOUT, Failure, wait_until

# The frame is shown: the frame and its welcome window, which it opens as it starts,
# among the widgets on screen. The one test of it, whatever the browser.
FRAME_SHOWN = ("(s => ['MDIForm1', 'frmWelcome'].every("
               "n => s.widgets.some(w => w.name === n)))")
FRAME_SHOWN_NOW = ("(typeof vexoraShownWidgets === 'function' && "
                   f"{FRAME_SHOWN}(JSON.parse(vexoraShownWidgets())))")

# Set before the page's own scripts (in Chromium): notes when the frame is first shown,
# by the page's clock (ms from the start of navigation) at the next painted frame, and
# every breach of the page's Content-Security-Policy.
FRAME_WATCH = """
window.vexoraFrameShownAt = 0;
window.vexoraViolations = [];
document.addEventListener('securitypolicyviolation', (e) => window.vexoraViolations.push(
  e.violatedDirective + ' ' + e.blockedURI + ' ' + (e.sample || '')));
(function watch() {
  if (%s) {
    requestAnimationFrame(() => { window.vexoraFrameShownAt = performance.now(); });
    return;
  }
  setTimeout(watch, 5);
})();
""" % FRAME_SHOWN_NOW

# The time FRAME_WATCH noted, once it has; in a page without the watch (Firefox), true
# once the frame is shown.
FRAME_SHOWN_AT = (f"('vexoraFrameShownAt' in window) ? window.vexoraFrameShownAt : "
                  f"{FRAME_SHOWN_NOW}")


def wait_frame(b, what):
    """Until the frame is shown; gives FRAME_SHOWN_AT then."""
    return wait_until(lambda: f"{what}: the frame did not show; console: {b.console[-20:]}",
                      lambda: b.evaluate(FRAME_SHOWN_AT), LOAD_TIMEOUT)


def save_screenshot(b, path):
    with open(path, "wb") as f:
        f.write(b.screenshot())
    return path


# Waits in the page until a condition on the shown widgets holds, then for the next
# painted frame; gives the page's clock then. In the page, so that the time it gives is
# the frame's own, not a DevTools round trip later.
WAIT_SHOWN = """
new Promise((resolve, reject) => {
  const until = performance.now() + %d;
  (function poll() {
    const shown = JSON.parse(vexoraShownWidgets());
    if ((%s)(shown)) { requestAnimationFrame(() => resolve(performance.now())); return; }
    if (performance.now() > until) { reject(new Error('timed out: ' + JSON.stringify(shown))); return; }
    setTimeout(poll, 1);
  })();
})
"""


class Session:
    """One browser's page, its screenshots named by prefix in the folder out."""

    def __init__(self, browser, out, prefix):
        self.b = browser
        self.out = out
        self.prefix = prefix

    def shown(self):
        return json.loads(self.b.evaluate("vexoraShownWidgets()"))

    def wait(self, condition_js, what):
        try:
            return self.b.evaluate(WAIT_SHOWN % (STEP_TIMEOUT * 1000, condition_js),
                                   await_promise=True)
        except Failure as e:
            raise Failure(f"{self.prefix}: waiting for {what}: {e}")

    def widget(self, name, kind=None):
        for w in self.shown()["widgets"]:
            if w["name"] == name and (kind is None or w["kind"] == kind):
                return w
        raise Failure(f"{self.prefix}: {name} is not shown")

    def click_at(self, w):
        self.b.click(w["x"] + w["w"] / 2, w["y"] + w["h"] / 2)

    def tap_at(self, w):
        self.b.tap(w["x"] + w["w"] / 2, w["y"] + w["h"] / 2)

    def click(self, name, kind=None):
        self.click_at(self.widget(name, kind))

    def menu(self, name):
        self.click(name, "QAction")

    def window(self, name):
        self.wait(f"s => s.widgets.some(w => w.name === {json.dumps(name)})", name)

    def gone(self, name):
        self.wait(f"s => !s.widgets.some(w => w.name === {json.dumps(name)})", f"{name} to close")

    def screenshot(self, step):
        return save_screenshot(self.b, os.path.join(self.out, f"{self.prefix}-{step}.png"))

    def box_button(self, step):
        """The message box's one button: its only push button, inside the box."""
        inside = [w for w in self.shown()["widgets"] if w["kind"] == "QPushButton"
                  and w["window"] == "MsgBox"]
        if len(inside) != 1:
            raise Failure(f"{self.prefix}: {step}: the box has {len(inside)} buttons: {inside}")
        return inside[0]

    def box(self, step, expected=None, starts=None):
        """Waits for the message box, checks its text, keeps a screenshot, presses OK."""
        self.wait("s => s.modal === 'MsgBox'", f"the message box ({step})")
        box = self.widget("MsgBox")
        if expected is not None and box["text"] != expected:
            raise Failure(f"{self.prefix}: {step}: the box says {box['text']!r}, "
                          f"not {expected!r}")
        if starts is not None and not box["text"].startswith(starts):
            raise Failure(f"{self.prefix}: {step}: the box says {box['text']!r}")
        self.screenshot(step)
        self.click_at(self.box_button(step))
        self.wait("s => s.modal !== 'MsgBox'", f"the box to close ({step})")
        return box["text"]
