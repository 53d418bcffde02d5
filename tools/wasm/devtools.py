"""Debian's chromium, headless, driven through its DevTools protocol (a WebSocket of the
browser's own): one page, its console and every address it asks for recorded, the mouse,
touch and keys given as a real device gives them."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

from harness import LOAD_TIMEOUT, Failure, end_browser, wait_until

KEYS = {  # name: (code, Windows key code, text)
    "Tab": ("Tab", 9, ""), "Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "),
    "ArrowRight": ("ArrowRight", 39, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowDown": ("ArrowDown", 40, ""),
    "Alt": ("AltLeft", 18, ""),
}


class Chromium:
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

        def started():
            if os.path.exists(port_file) and os.path.getsize(port_file) > 0:
                return True
            if self.proc.poll() is not None:
                raise Failure("chromium did not start")
            return False
        try:
            wait_until("chromium did not start", started, 60, interval=0.1)
        except Failure:
            self.close()
            raise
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

    def tap(self, x, y):
        """A finger's tap (touch emulation on)."""
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1,
                                "id": 1}])
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def press_key(self, key):
        """A key of KEYS pressed and let go."""
        code, vk, text = KEYS[key]
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        # As a real keyboard gives it: Alt's own press already says Alt is down (altKey).
        if key == "Alt":
            down["modifiers"] = 1
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def arrive(self, url):
        """Opens the page as a learner comes to it, from another site: first a browser
        page of its own, which Chromium keeps in another renderer process. Navigated to
        straight from the blank page it starts with, the page would share that page's
        process, where Chromium closes the old page's widget a second later on the page's
        main thread: a stall of 0.3-0.5 s in the middle of the program's start that a
        learner never has."""
        self.call("Page.navigate", url="chrome://version")
        wait_until("chrome://version did not load", lambda: self.evaluate(
            "location.protocol + document.readyState") == "chrome:complete", LOAD_TIMEOUT)
        # A moment for the browser to settle, as a learner's has been open a while: it
        # readies a spare renderer process for the next site.
        time.sleep(1)
        self.call("Page.navigate", url=url)

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def close(self):
        if getattr(self, "proc", None) and self.proc.poll() is None:
            self.proc.terminate()
        end_browser(self)
