#!/usr/bin/env python3
"""Tries Vexora's browser build in Debian's chromium, headless, as a learner would.

Serves the page from 127.0.0.1 (a server of its own, stopped at the end), opens it in
chromium through the DevTools protocol, clicks with the mouse where the windows are and
reads what they show through the program's read-only list of shown widgets
(vexoraShownWidgets: the canvas itself has no text to read). Per language: the frame
shows, Self Test opens from the menu, Start, Next, a right and a wrong answer give the
program's "             Correct" and "Try Again" (the translations in Spanish). In
English it also visits every window (Help, Learn 1, Learn 2, About with System Info)
and ends with Exit; taps (DevTools touch events) take a Self Test question; the keyboard
(Alt and the arrows in the menu bar, Tab, Space, Enter) takes one too, and a box leaves
the window as it was until OK. Then, in English, Spanish and French, the whole Self
Test is taken through the browser's accessibility tree alone, as a screen reader would:
the page's mirror of the windows (DevTools Accessibility.getFullAXTree), each flag's
description read to find the right answer, the answers as named radio buttons, the
message boxes as alert dialogs. The page is also shown at a Chromebook's 1366x768 and
a tablet's 1024x768 and must fit. First, the page on a poor network
(network_scenarios.py): progress on slow links, each broken download told with "Try
again", the offline copy checked. Screenshots of each step go into --out; timings into
--out/timings.json.
Exits non-zero on the first thing not as expected.

Python 3 with Debian's python3-websocket; chromium from Debian.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import xml.etree.ElementTree as ET

import websocket

import network_scenarios  # the page on a poor network, beside this file

STEP_TIMEOUT = 60  # seconds for anything to appear
LOAD_TIMEOUT = 180  # a loaded machine compiles 10+ MB of WebAssembly slowly


class Failure(Exception):
    pass


class Server:
    """The page from a folder, on 127.0.0.1 at a free port, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def end_browser(browser):
    """Waits for a browser that was told to go, kills it if it will not, and removes its
    profile."""
    proc = getattr(browser, "proc", None)
    if proc and proc.poll() is None:
        try:
            proc.wait(20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    shutil.rmtree(browser.profile, ignore_errors=True)


class Browser:
    """Debian's chromium, headless, with its DevTools port; one page."""

    def __init__(self, languages):
        self.profile = tempfile.mkdtemp(prefix="vexora-chromium-")
        exe = shutil.which("chromium") or "/usr/bin/chromium"
        args = [exe, "--headless=new", "--remote-debugging-port=0",
                f"--user-data-dir={self.profile}", "--no-first-run",
                "--no-default-browser-check", "--disable-extensions",
                "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--window-size=1280,800", f"--lang={languages.split(',')[0]}",
                f"--accept-lang={languages}", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.proc.poll() is not None:
                self.close()
                raise Failure("chromium did not start")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=LOAD_TIMEOUT)
        self.next_id = 0
        self.requests = []  # every address the page asked for, as DevTools saw it
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        # navigator.languages as a browser set to these languages reports them.
        self.call("Network.setUserAgentOverride",
                  userAgent=self.evaluate("navigator.userAgent"), acceptLanguage=languages)
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in message["params"]["args"]))
            elif message.get("method") == "Network.requestWillBeSent":
                self.requests.append(message["params"]["request"]["url"])
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + details.get("exception", {}).get(
                    "description", details.get("text", "")))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def click(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y,
                  button="left", clickCount=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y,
                  button="left", clickCount=1)

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def close(self):
        if getattr(self, "proc", None) and self.proc.poll() is None:
            self.proc.terminate()
        end_browser(self)


class Firefox:
    """Debian's firefox-esr, headless, driven over Marionette (its own remote protocol:
    length-prefixed JSON on a local port), as no downloaded driver may be used. Offers
    what Session needs: evaluate, click, screenshot."""

    def __init__(self, languages):
        self.profile = tempfile.mkdtemp(prefix="vexora-firefox-")
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        prefs = {"marionette.port": port, "intl.accept_languages": languages,
                 "browser.shell.checkDefaultBrowser": False, "app.update.auto": False,
                 "datareporting.policy.dataSubmissionEnabled": False,
                 "toolkit.telemetry.reportingpolicy.firstRun": False,
                 "browser.startup.homepage_override.mstone": "ignore",
                 "browser.aboutwelcome.enabled": False}
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        exe = shutil.which("firefox-esr") or shutil.which("firefox") or "/usr/bin/firefox-esr"
        env = dict(os.environ, MOZ_HEADLESS="1", MOZ_HEADLESS_WIDTH="1280",
                   MOZ_HEADLESS_HEIGHT="800")
        self.proc = subprocess.Popen([exe, "--marionette", "--headless", "--no-remote",
                                      "-profile", self.profile, "about:blank"], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 90
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.time() > deadline or self.proc.poll() is not None:
                    self.close()
                    raise Failure("firefox did not start with Marionette")
                time.sleep(0.2)
        self.sock.settimeout(LOAD_TIMEOUT)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # Marionette's greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
            "timeouts": {"script": LOAD_TIMEOUT * 1000, "pageLoad": LOAD_TIMEOUT * 1000}}}})
        self.command("WebDriver:SetWindowRect", {"width": 1280, "height": 800})
        self.console = []

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.recv_some()
        length, rest = self.buffer.split(b":", 1)
        length = int(length)
        while len(rest) < length:
            rest += self.recv_some()
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def recv_some(self):
        data = self.sock.recv(65536)
        if not data:
            raise Failure("firefox closed its Marionette connection")
        return data

    def command(self, name, params):
        self.next_id += 1
        message = json.dumps([0, self.next_id, name, params]).encode()
        self.sock.sendall(str(len(message)).encode() + b":" + message)
        while True:
            reply = self.receive()
            if reply[0] == 1 and reply[1] == self.next_id:
                if reply[2]:
                    raise Failure(f"{name}: {reply[2]}")
                return reply[3]

    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def evaluate(self, expression, await_promise=False):
        if await_promise:
            script = ("const done = arguments[arguments.length - 1];"
                      f"Promise.resolve({expression}).then(v => done({{ok: v}}),"
                      " e => done({err: String(e)}));")
            result = self.command("WebDriver:ExecuteAsyncScript",
                                  {"script": script, "args": []})["value"]
            if "err" in result:
                raise Failure(f"{expression}: {result['err']}")
            return result.get("ok")
        return self.command("WebDriver:ExecuteScript",
                            {"script": f"return ({expression});", "args": []})["value"]

    def click(self, x, y):
        self.command("WebDriver:PerformActions", {"actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})
        self.command("WebDriver:ReleaseActions", {})

    def screenshot(self):
        return base64.b64decode(self.command("WebDriver:TakeScreenshot", {})["value"])

    def close(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except Exception:  # already gone
            pass
        end_browser(self)


def run_firefox(args, language, languages, query, names, tr, timings):
    """The mouse path of the Chromium run in Firefox: the frame, Self Test from the menu,
    Start, Next, a right and a wrong answer, the series to its end."""
    prefix = f"firefox-{language}"
    b = Firefox(languages)
    try:
        s = Session(b, args.out, prefix)
        start = time.time()
        b.navigate(f"http://127.0.0.1:{args.port}/index.html{query}")
        deadline = time.time() + LOAD_TIMEOUT
        while not b.evaluate("typeof vexoraShownWidgets === 'function' && "
                             "JSON.parse(vexoraShownWidgets()).widgets.some("
                             "w => w.name === 'frmWelcome')"):
            if time.time() > deadline:
                raise Failure(f"{prefix}: the frame did not show")
            time.sleep(0.05)
        timings[f"{prefix}-frame-ms"] = round((time.time() - start) * 1000)
        fetched_once(b, prefix)
        s.screenshot("frame")
        self_test(s, names, tr, timings)
        print(f"browser test: {prefix}: passed")
    finally:
        b.close()


# Set before the page's own scripts: notes when the frame first shows, by the page's
# clock (milliseconds from the start of navigation), and every breach of the page's
# Content-Security-Policy.
FRAME_WATCH = """
window.vexoraViolations = [];
document.addEventListener('securitypolicyviolation', (e) => window.vexoraViolations.push(
  e.violatedDirective + ' ' + e.blockedURI + ' ' + (e.sample || '')));
(function watch() {
  if (typeof vexoraShownWidgets === 'function') {
    const shown = JSON.parse(vexoraShownWidgets());
    if (shown.widgets.some((w) => w.name === 'MDIForm1')) {
      requestAnimationFrame(() => { window.vexoraFrameShownAt = performance.now(); });
      return;
    }
  }
  setTimeout(watch, 5);
})();
"""

# Waits in the page until a widget condition holds, then for the next painted frame;
# gives the page's clock then.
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

    def click(self, name, kind=None):
        self.click_at(self.widget(name, kind))

    def menu(self, name):
        self.click(name, "QAction")

    def window(self, name):
        self.wait(f"s => s.widgets.some(w => w.name === {json.dumps(name)})", name)

    def gone(self, name):
        self.wait(f"s => !s.widgets.some(w => w.name === {json.dumps(name)})", f"{name} to close")

    def screenshot(self, step):
        path = os.path.join(self.out, f"{self.prefix}-{step}.png")
        with open(path, "wb") as f:
            f.write(self.b.screenshot())
        return path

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
        # Its one button: the box's only push button, inside the box.
        inside = [w for w in self.shown()["widgets"] if w["kind"] == "QPushButton"
                  and w["window"] == "MsgBox"]
        if len(inside) != 1:
            raise Failure(f"{self.prefix}: {step}: the box has {len(inside)} buttons: {inside}")
        self.click_at(inside[0])
        self.wait("s => s.modal !== 'MsgBox'", f"the box to close ({step})")
        return box["text"]


KEYS = {  # name: (code, Windows key code, text)
    "Tab": ("Tab", 9, ""), "Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "),
    "ArrowRight": ("ArrowRight", 39, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowDown": ("ArrowDown", 40, ""),
    "Alt": ("AltLeft", 18, ""),
}


def press_key(b, key):
    code, vk, text = KEYS[key]
    down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
            "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
    if text:
        down["text"] = text
        down["unmodifiedText"] = text
    # As a real keyboard gives it: Alt's own press already says Alt is down (altKey).
    if key == "Alt":
        down["modifiers"] = 1
    b.call("Input.dispatchKeyEvent", **down)
    b.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
           windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)


def keyboard(s, names, tr):
    """Self Test by keyboard: Alt into the menu bar, the arrow keys to Self Test, Enter;
    Tab to Start and Next, Space; Tab into the answers, Space; Enter closes each box.
    Start with a question on screen leaves it there until the box's OK."""
    frame = s.widget("MDIForm1")
    # The page's keyboard goes to the program: a click on the frame's empty corner.
    s.b.click(frame["x"] + frame["w"] - 30, frame["y"] + frame["h"] - 30)
    time.sleep(0.2)
    press_key(s.b, "Alt")
    # Help, Learn 1, Learn 2, Self Test.
    for _ in range(3):
        press_key(s.b, "ArrowRight")
    press_key(s.b, "Enter")
    s.window("Form3")
    s.screenshot("keyboard-menu")

    def tab_to(test, what):
        for _ in range(20):
            focus = s.shown().get("focus", "")
            if test(focus):
                return focus
            press_key(s.b, "Tab")
            time.sleep(0.05)
        raise Failure(f"{s.prefix}: Tab never reached {what}")

    def answer_box(expected, step):
        s.wait("s => s.modal === 'MsgBox' && s.focus === 'MsgBox'", f"the box ({step})")
        text = s.widget("MsgBox")["text"]
        if expected is not None and text != expected:
            raise Failure(f"{s.prefix}: {step}: the box says {text!r}, not {expected!r}")
        press_key(s.b, "Enter")
        s.wait("s => s.modal !== 'MsgBox'", f"the box to close ({step})")

    tab_to(lambda f: f == "Command1", "Start")
    press_key(s.b, " ")
    answer_box(None, "keyboard start")
    tab_to(lambda f: f == "Command2", "Next")
    press_key(s.b, " ")
    s.wait("s => s.widgets.some(w => w.name === 'Option5(0)' && w.text)", "the answers")
    focus = tab_to(lambda f: f.startswith("Option5("), "the answers")
    chosen = s.widget(focus)["text"]
    press_key(s.b, " ")
    answer_box(tr("             Correct") if chosen == names[0] else tr("Try Again"),
               "keyboard answer")
    # Start with a question on screen: the question stays until the box is answered.
    tab_to(lambda f: f == "Command1", "Start")
    press_key(s.b, " ")
    s.wait("s => s.modal === 'MsgBox'", "Start's box")
    if not any(w["name"] == "Option5(0)" for w in s.shown()["widgets"]):
        raise Failure(f"{s.prefix}: Start cleared the question before its box was answered")
    s.screenshot("start-box-over-question")
    answer_box(None, "keyboard start again")
    s.gone("Option5(0)")
    s.menu("xform3")
    s.gone("Form3")


def ax_nodes(b):
    """What a screen reader is given: the accessibility tree less its ignored nodes."""
    return [n for n in b.call("Accessibility.getFullAXTree")["nodes"] if not n.get("ignored")]


def ax(node, field):
    return str((node.get(field) or {}).get("value", ""))


def ax_checked(node):
    for p in node.get("properties", []):
        if p["name"] == "checked":
            return p["value"].get("value") in ("true", True)
    return False


def ax_wait(s, what, probe):
    deadline = time.time() + STEP_TIMEOUT
    while time.time() < deadline:
        found = probe(ax_nodes(s.b))
        if found:
            return found
        time.sleep(0.05)
    heard = [f"{ax(n, 'role')} {ax(n, 'name')!r} {ax(n, 'value')!r} {ax(n, 'description')!r}"
             f"{' checked' if ax_checked(n) else ''}" for n in ax_nodes(s.b)
             if ax(n, "name") or ax(n, "value") or ax(n, "description")]
    raise Failure(f"{s.prefix}: the accessibility tree never had {what}; it has: {heard}")


def ax_press(s, node):
    """The reader's default action on a node: a click on the page's element for it."""
    obj = s.b.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
    s.b.call("Runtime.callFunctionOn", objectId=obj["objectId"],
             functionDeclaration="function () { this.click(); }")


SHOW_MIRROR = """(show => {
  for (const host of document.querySelectorAll('*')) {
    if (!host.shadowRoot) continue;
    for (const box of host.shadowRoot.querySelectorAll('.qt-window-a11y-container')) {
      box.style.zIndex = show ? '10' : '';
      for (const e of box.children) {
        if (e.getAttribute('aria-hidden') === 'true') continue;
        e.style.zIndex = show ? '10' : '-1';
        e.style.outline = show ? '2px solid #d00' : '';
        e.style.background = show ? 'rgba(255, 255, 160, 0.85)' : '';
      }
    }
  }
})(%s)"""


def squeeze(text):
    return " ".join(text.split())


def screen_reader_walk(s, names, descriptions, tr):
    """The whole Self Test through the accessibility tree alone."""
    def named(role, name):
        return lambda nodes: next((n for n in nodes if ax(n, "role") == role
                                   and ax(n, "name") == name), None)

    def hear_box(expected, step):
        box = ax_wait(s, f"a message box ({step})",
                      lambda nodes: next((n for n in nodes if ax(n, "role") == "alertdialog"),
                                         None))
        heard = ax(box, "description")
        nodes = ax_nodes(s.b)
        # The box's text as the reader hears it, blanks and all, in its label (a text
        # area's line breaks are plain ones).
        lines = expected.replace("\r\n", "\n")
        exact = any(lines in (ax(n, "value").replace("\r\n", "\n"), ax(n, "name"))
                    for n in nodes)
        if squeeze(heard) != squeeze(expected) or not exact:
            raise Failure(f"{s.prefix}: {step}: the reader heard {heard!r}, not {expected!r}")
        if ax(box, "name") != "Vexora":
            raise Failure(f"{s.prefix}: {step}: the box is named {ax(box, 'name')!r}")
        ax_press(s, ax_wait(s, "the box's OK", named("button", tr("OK"))))
        ax_wait(s, f"the box to close ({step})",
                lambda nodes: None if any(ax(n, "role") == "alertdialog" for n in nodes)
                else [nodes])
        return heard

    ax_press(s, ax_wait(s, "the menu item Self Test", named("menuitem", tr("Self Test"))))
    ax_press(s, ax_wait(s, "Start", named("button", tr("Start"))))
    hear_box(tr("Select either ALPHABET or RANDOM \r\n\r\n                    then\r\n"
                "\r\n      Click on NEXT to Continue"), "start")
    by_description = {squeeze(text): name for name, text in descriptions.items()}
    for question in range(10):
        ax_press(s, ax_wait(s, "Next", named("button", tr("Next"))))

        def flag(nodes):
            for n in nodes:
                # The flag is an image now; Qt's page mirror gives an image no name of
                # its own, so the flag is the node that carries a flag's description.
                if ax(n, "description") and (tr("Flag") in (ax(n, "name"), ax(n, "value"))
                                             or ax(n, "role") in ("image", "img", "generic")):
                    answers = [a for a in nodes if ax(a, "role") == "radio"
                               and ax(a, "name") in names and not ax_checked(a)]
                    if len(answers) == 4 and squeeze(ax(n, "description")) in by_description:
                        return n, answers
            return None

        node, answers = ax_wait(s, f"question {question + 1}'s flag and four answers", flag)
        description = ax(node, "description")
        country = by_description[squeeze(description)]
        if country in description:
            raise Failure(f"{s.prefix}: the flag's description names {country!r}")
        right = [a for a in answers if ax(a, "name") == country]
        wrong = [a for a in answers if ax(a, "name") != country]
        if len(right) != 1:
            raise Failure(f"{s.prefix}: {country!r} is not one of the answers "
                          f"{[ax(a, 'name') for a in answers]}")
        ax_press(s, wrong[0])
        hear_box(tr("Try Again"), f"question {question + 1}, wrong")
        ax_press(s, right[0])
        hear_box(tr("             Correct"), f"question {question + 1}, right")
        ax_wait(s, "the right answer checked",
                lambda nodes: any(ax(n, "role") == "radio" and ax(n, "name") == country
                                  and ax_checked(n) for n in nodes))
        if question == 0:
            s.screenshot("reader-question")
            # The mirror made visible over the windows, for the README: each element
            # a screen reader reads, outlined where Qt placed it.
            s.b.evaluate(SHOW_MIRROR % "true")
            s.screenshot("reader-mirror")
            s.b.evaluate(SHOW_MIRROR % "false")
    ax_press(s, ax_wait(s, "Next", named("button", tr("Next"))))
    hear_box(tr("Press Start to Continue"), "series end")


def fits(s, width, height):
    """The maximised frame inside the page at this size, menu bar and all."""
    s.b.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
             deviceScaleFactor=1, mobile=False)
    s.wait(f"s => s.widgets.some(w => w.name === 'MDIForm1' && w.w <= {width} && "
           f"w.h <= {height} && w.w >= {width} - 40)", f"the frame at {width}x{height}")
    frame = s.widget("MDIForm1")
    if frame["x"] < 0 or frame["y"] < 0 or frame["x"] + frame["w"] > width or \
            frame["y"] + frame["h"] > height:
        raise Failure(f"{s.prefix}: at {width}x{height} the frame is {frame}")
    s.screenshot(f"{width}x{height}")
    s.b.call("Emulation.clearDeviceMetricsOverride")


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


def private(s, origin):
    """Nothing went anywhere but the page's own server, and nothing is kept but the
    service worker's copy of the page."""
    # chrome: addresses are the browser's own pages (see arrive), which a web page
    # cannot ask for.
    strangers = [u for u in s.b.requests if not u.startswith(origin + "/")
                 and not u.startswith(("data:", "blob:", "chrome:"))]
    if strangers:
        raise Failure(f"{s.prefix}: the page asked for other addresses: {strangers[:5]}")
    cookies = s.b.call("Network.getCookies", urls=[origin + "/"])["cookies"]
    if cookies:
        raise Failure(f"{s.prefix}: the page set cookies: {cookies}")
    kept = s.b.evaluate("""(async () => ({
        local: localStorage.length, session: sessionStorage.length,
        databases: (await indexedDB.databases()).map(d => d.name),
        caches: await caches.keys() }))()""", await_promise=True)
    if kept["local"] or kept["session"] or kept["databases"] or \
            any(not name.startswith("vexora-") for name in kept["caches"]):
        raise Failure(f"{s.prefix}: the page keeps more than its own files: {kept}")
    violations = s.b.evaluate("window.vexoraViolations")
    if violations:
        raise Failure(f"{s.prefix}: the Content-Security-Policy blocked: {violations}")
    return kept


def stage_marks(b):
    """The page's own marks and the frame's first paint, in ms from navigation."""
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


def tap(s, w):
    """A finger's tap in the middle of a widget."""
    x, y = w["x"] + w["w"] / 2, w["y"] + w["h"] / 2
    s.b.call("Input.dispatchTouchEvent", type="touchStart",
             touchPoints=[{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}])
    time.sleep(0.05)
    s.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def touch(s, names, tr):
    """Self Test by touch alone: the menu, Start, OK, Next, an answer, OK."""
    s.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    tap(s, s.widget("xself", "QAction"))
    s.window("Form3")
    tap(s, s.widget("Command1"))
    s.wait("s => s.modal === 'MsgBox'", "Start's box, tapped")
    tap(s, [w for w in s.shown()["widgets"] if w["kind"] == "QPushButton"
            and w["window"] == "MsgBox"][0])
    s.wait("s => s.modal !== 'MsgBox'", "the box to close, tapped")
    tap(s, s.widget("Command2"))
    s.wait("s => s.widgets.some(w => w.name === 'Option5(0)' && w.text)", "the answers, tapped")
    answer = s.widget("Option5(0)")
    tap(s, answer)
    s.wait("s => s.modal === 'MsgBox'", "the answer's box, tapped")
    expected = tr("             Correct") if answer["text"] == names[0] else tr("Try Again")
    if s.widget("MsgBox")["text"] != expected:
        raise Failure(f"{s.prefix}: a tapped answer said {s.widget('MsgBox')['text']!r}")
    s.screenshot("touch-answer")
    tap(s, [w for w in s.shown()["widgets"] if w["kind"] == "QPushButton"
            and w["window"] == "MsgBox"][0])
    s.wait("s => s.modal !== 'MsgBox'", "the answer's box to close, tapped")
    s.b.call("Emulation.setTouchEmulationEnabled", enabled=False)
    s.menu("xform3")
    s.gone("Form3")


def arrive(b, url):
    """Opens the page as a learner comes to it, from another site: first a browser page
    of its own, which Chromium keeps in another renderer process. Navigated to straight
    from the blank page it starts with, the page would share that page's process, where
    Chromium closes the old page's widget a second later on the page's main thread: a
    stall of 0.3-0.5 s in the middle of the program's start that a learner never has."""
    b.call("Page.navigate", url="chrome://version")
    deadline = time.time() + LOAD_TIMEOUT
    while b.evaluate("location.protocol + document.readyState") != "chrome:complete":
        if time.time() > deadline:
            raise Failure("chrome://version did not load")
        time.sleep(0.05)
    # A moment for the browser to settle, as a learner's has been open a while: it
    # readies a spare renderer process for the next site.
    time.sleep(1)
    b.call("Page.navigate", url=url)


def wait_frame(b, prefix):
    deadline = time.time() + LOAD_TIMEOUT
    while not b.evaluate("window.vexoraFrameShownAt || 0"):
        if time.time() > deadline:
            raise Failure(f"{prefix}: the frame did not show; console: {b.console[-20:]}")
        time.sleep(0.05)


def offline(args, names, tr, timings):
    """Opened once, then with the server stopped and the HTTP cache off, so that only the
    service worker can answer: the frame shows and a Self Test answer is judged. Also
    the timings of a second visit from the browser's caches and of one in the same tab,
    and what Chromium says of the page as an installable app."""
    prefix = "offline"
    server = Server(args.site)
    origin = f"http://127.0.0.1:{server.port}"
    b = Browser("en-US,en")
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
        s = Session(b, args.out, prefix)
        arrive(b, f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["first-visit"] = stage_marks(b)
        # The worker has the page once it controls it.
        b.evaluate("new Promise(r => navigator.serviceWorker.ready.then(() => "
                   "(function p() { navigator.serviceWorker.controller ? r() : "
                   "setTimeout(p, 20); })()))", await_promise=True)
        errors = b.call("Page.getInstallabilityErrors")["installabilityErrors"]
        if errors:
            raise Failure(f"{prefix}: Chromium says the page cannot be installed: {errors}")
        manifest = b.call("Page.getAppManifest")
        if manifest.get("errors"):
            raise Failure(f"{prefix}: the web app manifest has errors: {manifest['errors']}")
        # A second visit, from the browser's caches.
        arrive(b, f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["second-visit"] = stage_marks(b)
        # And again in the same tab, as a reload does: the same renderer process, which
        # still holds the program's compiled code.
        b.call("Page.navigate", url=f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["same-tab-visit"] = stage_marks(b)
        server.stop()
        server = None
        b.call("Network.setCacheDisabled", cacheDisabled=True)
        arrive(b, f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["offline-visit"] = stage_marks(b)
        s.window("frmWelcome")
        s.menu("xself")
        s.window("Form3")
        s.click("Command1")
        s.box("start")
        s.click("Command2")
        s.wait("s => s.widgets.some(w => w.name === 'Option5(0)' && w.text)", "the answers")
        right = [w for w in s.shown()["widgets"] if w["name"].startswith("Option5(")
                 and w["text"] == names[0]]
        s.click_at(right[0])
        s.box("offline-right", expected=tr("             Correct"))
        timings["kept"] = private(s, origin)
        print(f"browser test: {prefix}: passed without the server, installable")
    finally:
        if server:
            server.stop()
        b.close()


def ts_text(element):
    """An element's text as the program has it: Linguist writes a carriage return as a
    <byte value="xd"/> element inside the text."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def translations(ts_file):
    table = {}
    for message in ET.parse(ts_file).getroot().iter("message"):
        source, translation = message.find("source"), message.find("translation")
        if source is not None and translation is not None and ts_text(translation):
            table[ts_text(source)] = ts_text(translation)
    return table


def self_test(s, names, tr, timings):
    """Start, Next, a right and a wrong answer; then the rest of the series, timed."""
    s.menu("xself")
    s.window("Form3")
    s.screenshot("selftest")
    s.click("Command1")  # Start
    s.box("start")
    if not s.widget("Option3").get("checked"):
        raise Failure(f"{s.prefix}: Alphabetic is not the mode after Start")

    answers_shown = ("s => ['Option5(0)','Option5(1)','Option5(2)','Option5(3)']"
                     ".every(n => s.widgets.some(w => w.name === n && w.text))")
    next_times = []

    def press_next():
        # From just before the click to the next frame after the answers are there: an
        # upper bound, as it holds the DevTools round trips and the wait for a frame.
        before = s.b.evaluate("performance.now()")
        s.click("Command2")
        # The click is handled before chromium acknowledges it; that every Next counted
        # shows when the series ends after the tenth.
        after = s.wait(answers_shown, "the answers")
        next_times.append(round(after - before, 1))

    press_next()
    # Alphabetic: the first question is the list's first country.
    options = [w for w in s.shown()["widgets"] if w["name"].startswith("Option5(")]
    right = [w for w in options if w["text"] == names[0]]
    wrong = [w for w in options if w["text"] != names[0]]
    if len(right) != 1 or len(wrong) != 3:
        raise Failure(f"{s.prefix}: the answers {[w['text'] for w in options]} do not hold "
                      f"{names[0]!r} once")
    s.screenshot("question")
    s.click_at(right[0])
    s.box("right", expected=tr("             Correct"))
    s.click_at(wrong[0])
    s.box("wrong", expected=tr("Try Again"))
    # The other nine questions, each Next timed from the click to the painted answers.
    for _ in range(9):
        press_next()
    s.click("Command2")
    s.box("series-end", expected=tr("Press Start to Continue"))
    timings[f"{s.prefix}-next-ms"] = next_times
    s.menu("xform3")
    s.gone("Form3")


def tour(s, tr):
    """Every other window once, as the English run's screenshots."""
    for item, window, leave in (("mnuHelp1", "frmHelp1", "mnuExit"),
                                ("mnuField1", "Form2", "xForm2"),
                                ("mnufield2", "Form1", "xform1")):
        s.menu(item)
        s.window(window)
        s.screenshot(window)
        s.menu(leave)
        s.gone(window)
    s.menu("mnuAbout")
    s.window("frmAbout")
    s.screenshot("frmAbout")
    s.click("cmdSysInfo")
    s.box("sysinfo", expected=tr("System Information Is Unavailable At This Time"))
    s.click("cmdOK")
    s.gone("frmAbout")


def run(args, language, languages, query, names, tr, timings, visit_all,
        descriptions=None):
    prefix = language
    b = Browser(languages)
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
        s = Session(b, args.out, prefix)
        arrive(b, f"http://127.0.0.1:{args.port}/index.html{query}")
        wait_frame(b, prefix)
        timings[f"{prefix}-frame-ms"] = b.evaluate("window.vexoraFrameShownAt")
        timings[f"{prefix}-navigator-languages"] = b.evaluate("navigator.languages")
        fetched_once(b, prefix)
        s.window("frmWelcome")
        s.screenshot("frame")
        if descriptions is not None:
            b.call("Accessibility.enable")
            b.call("DOM.enable")
            if not b.evaluate("window.vexoraScreenReaderOn === true"):
                raise Failure(f"{prefix}: the page did not turn Qt's screen-reader mirror on")
            screen_reader_walk(s, names, descriptions, tr)
            print(f"browser test: {prefix}: the Self Test taken by screen reader")
            return
        self_test(s, names, tr, timings)
        if visit_all:
            touch(s, names, tr)
            keyboard(s, names, tr)
            fits(s, 1366, 768)
            fits(s, 1024, 768)
            fits(s, 768, 1024)
            tour(s, tr)
            s.menu("mnuExit")
            b.evaluate("new Promise(r => (function p() { window.vexoraHasEnded ? r() : "
                       "setTimeout(p, 10); })())", await_promise=True)
            s.screenshot("exit")
        private(s, f"http://127.0.0.1:{args.port}")
        print(f"browser test: {prefix}: passed (frame after "
              f"{timings[prefix + '-frame-ms']:.0f} ms)")
    finally:
        b.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--data", required=True, help="the source data folder")
    parser.add_argument("--out", required=True)
    parser.add_argument("--no-firefox", action="store_true", help="Chromium only")
    parser.add_argument("--network-only", action="store_true",
                        help="only the page on a poor network (network_scenarios.py)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

    def names_of(folder):
        with open(os.path.join(folder, "northamerica.txt"), encoding="utf-8-sig") as f:
            return [line.strip() for line in f if line.strip()]

    # The languages as cmake/DataSet.cmake lists them, English first, each with its
    # translations.
    languages = subprocess.run(["cmake", "-P", os.path.join(top, "cmake", "DataSet.cmake")],
                               capture_output=True, text=True, check=True).stdout.split()
    tables = {code: {} if code == languages[0] else
              translations(os.path.join(top, "translations", f"vexora_{code}.ts"))
              for code in languages}
    spanish = tables["es"]

    def descriptions_of(folder):
        table = {}
        with open(os.path.join(folder, "flagdescriptions.txt"), encoding="utf-8-sig") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#") and "=" in line:
                    name, text = line.split("=", 1)
                    table.setdefault(name.strip(), text.strip())
        return table
    server = Server(args.site)
    args.port = server.port
    timings = {"sizes": download_sizes(args.site)}
    args.site = os.path.abspath(args.site)
    try:
        # Progress, faults and a retry, the offline copy checked, slow links.
        network_scenarios.run_all(args, sys.modules[__name__], timings)
        if args.network_only:
            return 0
        # Offline and installable, and the two visits' timings.
        offline(args, names_of(args.data), lambda t: t, timings)
        # English from the browser's languages, every window visited.
        run(args, "en", "en-US,en", "", names_of(args.data), lambda t: t, timings, True)
        # Spanish from the browser's languages.
        run(args, "es", "es-MX,es", "", names_of(os.path.join(args.data, "es")),
            lambda t: spanish.get(t, t), timings, False)
        # Spanish from the address, in a browser set to English.
        run(args, "es-lang", "en-US,en", "?lang=es", names_of(os.path.join(args.data, "es")),
            lambda t: spanish.get(t, t), timings, False)
        # Firefox: the same path by mouse, in English and Spanish.
        if not args.no_firefox:
            run_firefox(args, "en", "en-US, en", "", names_of(args.data), lambda t: t, timings)
            run_firefox(args, "es", "es-MX, es", "", names_of(os.path.join(args.data, "es")),
                        lambda t: spanish.get(t, t), timings)
        # By screen reader, in each language.
        for code, table in tables.items():
            folder = args.data if code == languages[0] else os.path.join(args.data, code)
            run(args, f"reader-{code}", "en-US,en", f"?lang={code}", names_of(folder),
                lambda t, table=table: table.get(t, t), timings, False,
                descriptions=descriptions_of(folder))
    except Failure as e:
        print(f"browser test: FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        server.stop()
        with open(os.path.join(args.out, "timings.json"), "w") as f:
            json.dump(timings, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
