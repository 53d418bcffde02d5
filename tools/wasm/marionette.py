"""Debian's firefox-esr, headless, driven over Marionette (its own remote protocol:
length-prefixed JSON on a local port), as no downloaded driver may be used. Offers what
the tests ask of a browser: navigate, evaluate, click, screenshot."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile

from harness import LOAD_TIMEOUT, Failure, end_browser, wait_until


class Firefox:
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

        def connected():
            try:
                return socket.create_connection(("127.0.0.1", port), timeout=5)
            except OSError:
                if self.proc.poll() is not None:
                    raise Failure("firefox did not start with Marionette") from None
                return None
        try:
            self.sock = wait_until("firefox did not start with Marionette", connected, 90,
                                   interval=0.2)
        except Failure:
            self.close()
            raise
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
