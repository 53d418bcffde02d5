"""A desktop of its own with Debian's Orca listening, for the walks that hear Vexora.

One Session starts, each as a process (and process group) of its own that it ends by
its id: Xvfb on the given display, openbox, a private D-Bus session bus, the AT-SPI bus
launcher (which starts the accessibility bus and its registry), Orca with a fresh
settings folder and no speech synthesizer (tests/orca_launch.py), and the program.
Keys go through the X server with xdotool, as a keyboard sends them. What Orca says is
read from its log, with Orca's time stamps.
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from datetime import datetime

HERE = os.path.dirname(os.path.abspath(__file__))
# Orca 43 writes the voice right after the text ("'Help.'{...}"), Orca 48 after a blank.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?: ?\{.*\}| None)?$",
                    re.S)
STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - ")
# Orca writes the lines of one entry after the first indented by 18 blanks.
CONTINUED = " " * 18
# Orca notes each key it takes, in Orca 43 and 48 alike:
# "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Down' (116) vvvvv".
KEY_TAKEN = re.compile(r"^vvvvv PROCESS (?:ATSPI_)?KEY_PRESSED_EVENT: ")
# How long Orca may take to take one key; a loaded machine has been seen to need seconds.
KEY_SECONDS = 60


class SessionFailed(Exception):
    pass


@dataclass
class Utterance:
    at: float  # seconds since midnight, from Orca's time stamp
    text: str


def seconds_of(stamp):
    t = datetime.strptime(stamp, "%H:%M:%S.%f")
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def now_seconds():
    t = datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


class OrcaLog:
    """Orca's debug log, read as it grows; complete lines only."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.entries = []  # (stamp text, whole entry)
        self.pressed = 0  # key presses Orca has taken

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return
        text = self.pending + chunk
        lines = text.split("\n")
        self.pending = lines.pop()  # an unfinished line waits for its end
        for line in lines:
            if line.startswith(CONTINUED) and self.entries:
                stamp, body = self.entries[-1]
                self.entries[-1] = (stamp, body + "\n" + line[len(CONTINUED):])
            else:
                self.entries.append((None, line))
                if KEY_TAKEN.match(line):
                    self.pressed += 1

    def speech(self, since=0):
        """Utterances from entry `since` on, and the index to go on from."""
        self.poll()
        found = []
        # Orca writes an entry, continuation lines and all, in one flushed write.
        end = len(self.entries)
        for _, line in self.entries[since:end]:
            m = SPOKEN.match(line)
            if m:
                found.append(Utterance(seconds_of(m.group(1)), m.group(2)))
        return found, end

    def keys_taken(self):
        """How many key presses Orca has taken so far."""
        self.poll()
        return self.pressed

    def lines_matching(self, pattern, since=0):
        self.poll()
        rx = re.compile(pattern)
        return [(i, line) for i, (_, line) in enumerate(self.entries) if i >= since and rx.search(line)]


class Session:
    def __init__(self, display, program, language="en", keep=None):
        self.display = display
        self.program = program
        self.language = language
        self.keep = keep  # a folder to keep Orca's log in, or None
        self.procs = []  # (name, Popen), ended in reverse order
        self.work = tempfile.mkdtemp(prefix="vexora-orca-")
        self.log = None
        self.env = None
        self.mark = 0
        self.app = None
        self.keys_sent = 0  # key presses sent through the X server
        self.sent = None  # (log entry, time) of the last keys' first press

    # --- start and end -----------------------------------------------------------
    def _start(self, name, argv, env=None, **kwargs):
        proc = subprocess.Popen(argv, env=env or self.env, start_new_session=True,
                                stdin=subprocess.DEVNULL, **kwargs)
        self.procs.append((name, proc))
        return proc

    def start(self):
        for tool in ("Xvfb", "openbox", "dbus-daemon", "xdotool", "orca"):
            if not shutil.which(tool):
                raise SessionFailed(f"{tool} is not installed")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise SessionFailed(f"{launcher} is not installed")
        if self.display is not None and os.path.exists(f"/tmp/.X11-unix/X{self.display}"):
            raise SessionFailed(f"display :{self.display} is in use")
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "LANG": "C.UTF-8",
            # No synthesizer: Orca speaks into its log only and starts no speech server.
            "SPEECHD_CMD": "/bin/false",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "no-speech"),
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
        }
        # -r: no key repeats, however late a key's release reaches the server.
        screen = ["-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-r"]
        if self.display is None:
            # The X server takes the first free display and says which.
            xvfb = self._start("Xvfb", ["Xvfb", "-displayfd", "1", *screen],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            number = xvfb.stdout.readline().decode().strip()
            if not number.isdigit():
                raise SessionFailed("Xvfb did not start")
            self.display = int(number)
        else:
            self._start("Xvfb", ["Xvfb", f":{self.display}", *screen],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait("the display", lambda: os.path.exists(f"/tmp/.X11-unix/X{self.display}"), 10)
        self.env["DISPLAY"] = f":{self.display}"
        bus = self._start("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                          "--print-address=1"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise SessionFailed("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start("openbox", ["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._start("at-spi-bus-launcher", [launcher, "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait("the accessibility bus", self._a11y_bus_up, 10)
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs)
        self.log_path = os.path.join(self.work, "orca.log")
        self.log = OrcaLog(self.log_path)
        self._start("orca", ["/usr/bin/python3", os.path.join(HERE, "orca_launch.py"), prefs,
                             self.log_path], stdout=subprocess.DEVNULL,
                    stderr=open(os.path.join(self.work, "orca.err"), "w"))
        # Orca is ready once it has said its welcome.
        self._wait("Orca's welcome", lambda: self.log.speech()[0], 30)
        time.sleep(0.5)

    def start_program(self, extra_env=None):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", VEXORA_LANG=self.language,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra_env or {})
        self.app = self._start("vexora", [self.program], env=env,
                               stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(self.work, "vexora.err"), "w"))
        # The frame's title is what Orca says when the window comes up.
        self._wait("the program's window", lambda: self._window_shown(), 30)
        self._make_active()
        self.settle(1.5)

    def _window_shown(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                           env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and r.stdout.strip()

    def _make_active(self):
        """The window manager gives a new window the keyboard, but on a loaded machine it
        has been seen not to: then the keys would go nowhere, so the window is activated
        as a click on it would."""
        windows = (self._window_shown() or "").split()
        if not windows:
            return
        r = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True,
                           text=True)
        if r.returncode == 0 and r.stdout.strip() in windows:
            return
        subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]], env=self.env,
                       capture_output=True, timeout=10)

    def _a11y_bus_up(self):
        # Asked without activating it: the session bus would start a launcher of its own.
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and "boolean true" in r.stdout

    def _wait(self, what, probe, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if probe():
                return
            time.sleep(0.1)
        raise SessionFailed(f"{what} did not come within {seconds} s")

    def stop(self):
        for name, proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait(5)
        self.procs.clear()
        if self.keep and self.log:
            os.makedirs(self.keep, exist_ok=True)
            shutil.copy(self.log_path, os.path.join(self.keep, f"orca-{self.language}.log"))
        shutil.rmtree(self.work, ignore_errors=True)

    # --- keys and speech -----------------------------------------------------------
    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def key(self, *names):
        """Presses keys one after another, as a hand would: each goes out once Orca has
        taken the one before."""
        self.sent = None
        for name in names:
            self._send(["key", name], len(name.split("+")), name)

    def alt(self):
        """Alt held for 0.3 s, as a hand presses it: it enters the menu bar."""
        self.sent = None
        self._send(["keydown", "Alt_L", "sleep", "0.3", "keyup", "Alt_L"], 1, "Alt")

    def _send(self, args, presses, name):
        """Sends keys through the X server and waits until Orca has taken each press (a
        release may never reach it: a message box that a press brings up takes it). On a
        busy machine keys sent faster than Orca takes them arrive together, and a late
        release could repeat a key: the X server repeats none here (Xvfb -r), and a key
        taken more often than it was pressed fails the run, so that a walk never acts on
        a place it did not mean to reach."""
        self.idle()
        taken = self.log.keys_taken()
        if taken != self.keys_sent:
            raise SessionFailed(f"Orca took {taken} key presses where {self.keys_sent} were sent")
        if self.sent is None:
            # What Orca says from here on is the keys' own: where its log stood and the
            # time the first key went out (seconds since midnight).
            self.sent = (len(self.log.entries), now_seconds())
        self._xdotool(*args)
        self.keys_sent += presses
        self._wait(f"Orca taking the key {name}",
                   lambda: self.log.keys_taken() >= self.keys_sent, KEY_SECONDS)

    def idle(self, quiet=0.2, longest=10.0):
        """Waits until Orca has written nothing for `quiet` seconds: it has handled what
        the last key brought about, so that what it says next belongs to the next key.
        A log that never rests (a browser that keeps sending events) lets the key go
        after `longest` seconds."""
        end = time.monotonic() + longest
        self.log.poll()
        count, last = len(self.log.entries), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            self.log.poll()
            if len(self.log.entries) != count:
                count, last = len(self.log.entries), time.monotonic()
            elif time.monotonic() - last >= quiet:
                return

    def settle(self, quiet=0.6, longest=8.0):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        end = time.monotonic() + longest
        count = len(self.log.speech(0)[0])
        last = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.log.speech(0)[0])
            if now != count:
                count, last = now, time.monotonic()
            elif time.monotonic() - last >= quiet:
                break

    def heard(self, *keys, quiet=0.6, alt=False):
        """Presses `keys` (or Alt) and gives what Orca said for them, with the time
        the first key went out (seconds since midnight)."""
        if alt:
            self.alt()
        else:
            self.key(*keys)
        self.mark, sent = self.sent
        self.settle(quiet)
        said, _ = self.log.speech(self.mark)
        return sent, said
