#!/usr/bin/env python3
"""Spoken names heard from the real program: Vexora started with --speak on a virtual
display (Xvfb) with a window manager (openbox), driven by real key events through the X
server (xdotool), talking to a stand-in speech server of our own (speechd_standin.py) on
a private socket (SPEECHD_ADDRESS), which records each text with its language. No sound
device is needed.

In each language: Learn 1's "Show Name" says the card's name once, in the program's
language, with the region's voice where one is offered; the Self Test's answers are said
as the keyboard reaches them, and its box's text as it comes; Learn 2's names as the
pointer rests on them, and a match; each text cuts off the one before it (a STOP or
CANCEL goes ahead of it). Then a start without
--speak says nothing, and neither does a start with --speak while a screen reader runs
(when dbus-daemon and at-spi-bus-launcher are there to say so).

    speech_walk.py <vexora> [--languages en,es,fr]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from speechd_standin import StandIn  # noqa: E402
import vexora_data  # noqa: E402

# Generous limits that only a hung step reaches: the machine may be very busy.
STEP_SECONDS = 60
# What the voice of each language should be, of those the stand-in offers.
REGION = {"en": "en-US", "es": "es-MX", "fr": "fr-CA"}
# Self Test's boxes as said, without the blanks that place "Correct" in its box.
BOXES = {"en": ("Correct", "Try Again"),
         "es": ("¡Correcto!", "¡Inténtalo de nuevo!"),
         "fr": ("Bonne réponse!", "Essaie encore!")}
A11Y_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class WalkFailed(Exception):
    pass


def wait_for(what, probe, seconds=STEP_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise WalkFailed(f"{what} did not come within {seconds} s")


class Desktop:
    """Xvfb and openbox, and the program on them with the stand-in as its speech."""

    def __init__(self, program):
        self.program = program
        self.work = tempfile.mkdtemp(prefix="vexora-speech-")
        self.procs = []
        self.env = None
        self.app = None
        self.frame = None  # the program's window
        self.standin = None

    def _start(self, argv, env=None, **kwargs):
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                start_new_session=True, **kwargs)
        self.procs.append(proc)
        return proc

    def start(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "LANG": "C.UTF-8",
            # No session bus unless a step starts one: none is found, none is launched.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(runtime, "no-bus"),
            "QT_QPA_PLATFORM": "xcb",
            # The stand-in, and no real speech server started in its place.
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "speechd.sock"),
            "SPEECHD_CMD": "/bin/false",
        }
        # -r: no key repeats, however late a key's release reaches the server.
        xvfb = self._start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-r"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        number = xvfb.stdout.readline().decode().strip()
        if not number.isdigit():
            raise WalkFailed("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        # openbox runs --startup once it manages the screen: the program's window is then
        # given the keyboard as it appears.
        ready = os.path.join(self.work, "openbox-ready")
        self._start(["openbox", "--startup", f"touch {ready}"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        wait_for("the window manager", lambda: os.path.exists(ready))

    def start_bus(self, screen_reader):
        """A session bus with the accessibility bus's launcher on it, which tells whether
        a screen reader runs (org.a11y.Status ScreenReaderEnabled)."""
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise WalkFailed("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start([A11Y_LAUNCHER], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus", lambda: self._dbus(
            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").find("true") >= 0)
        self._dbus("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                   "string:org.a11y.Status", "string:ScreenReaderEnabled",
                   f"variant:boolean:{'true' if screen_reader else 'false'}")

    def _dbus(self, *args):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", *args], env=self.env,
                           capture_output=True, text=True, timeout=STEP_SECONDS)
        return r.stdout if r.returncode == 0 else ""

    def start_program(self, language, speak):
        self.standin = StandIn(self.env["SPEECHD_ADDRESS"].split(":", 1)[1])
        self.standin.start()
        env = dict(self.env, VEXORA_LANG=language)
        self.err_path = os.path.join(self.work, f"vexora-{language}.err")
        self.app = self._start([self.program] + (["--speak"] if speak else []), env=env,
                               stdout=subprocess.DEVNULL, stderr=open(self.err_path, "w"))
        self.frame = wait_for("the program's window", self._program_window)
        self._make_active()

    def stop_program(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(STEP_SECONDS)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None
        if self.standin:
            self.standin.stop()

    def stop(self):
        self.stop_program()
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def errors(self):
        with open(self.err_path, encoding="utf-8", errors="replace") as err:
            return err.read()

    # --- windows and keys --------------------------------------------------------
    def _xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                           timeout=STEP_SECONDS)
        return r.stdout.strip() if r.returncode == 0 else ""

    def _program_window(self):
        windows = self._xdotool("search", "--onlyvisible", "--pid", str(self.app.pid)).split()
        return windows[0] if windows else None

    def title(self):
        return self._xdotool("getwindowname", self.frame)

    def _active(self):
        return self._xdotool("getactivewindow")

    def _make_active(self):
        """The window manager gives a new window the keyboard; on a loaded machine it has
        been seen not to, and the keys would go nowhere."""
        if self._active() != self.frame:
            self._xdotool("windowactivate", "--sync", self.frame)
        wait_for("the program's window taking the keyboard", lambda: self._active() == self.frame)

    def key(self, *names):
        for name in names:
            self._xdotool("key", name)

    def alt(self):
        """Alt alone, held as a hand holds it: it enters the menu bar."""
        self._xdotool("keydown", "Alt_L", "sleep", "0.3", "keyup", "Alt_L")

    def box(self, *keys):
        """Presses `keys`, the last of which brings a message box; answers it with Enter
        once it has the keyboard, and waits until the program's window has it again."""
        self.key(*keys)
        wait_for("a message box", lambda: self._active() not in ("", self.frame))
        self.key("Return")
        wait_for("the box closing", lambda: self._active() == self.frame)

    def point(self, x, y, click=False):
        """Moves the pointer to (x, y) of the window in front, which fills the frame below
        its menu bar, and clicks there when asked."""
        x0, y0 = self._client_origin()
        self._xdotool("mousemove", str(x0 + x), str(y0 + y), *(["click", "1"] if click else []))

    def box_by_click(self):
        """Clicks where the pointer is, which brings a message box; answers it with Enter."""
        self._xdotool("click", "1")
        wait_for("a message box", lambda: self._active() not in ("", self.frame))
        self.key("Return")
        wait_for("the box closing", lambda: self._active() == self.frame)

    def _client_origin(self):
        # Where the window manager reports the frame is where the window in front starts
        # (found by resting the pointer on Learn 2's names, a few pixels apart).
        shell = dict(line.split("=", 1) for line in
                     self._xdotool("getwindowgeometry", "--shell", self.frame).splitlines())
        return int(shell["X"]), int(shell["Y"])

    def said(self):
        return list(self.standin.said)

    def wait_said(self, count, what):
        try:
            self.standin.wait_for(lambda: len(self.standin.said) >= count, STEP_SECONDS, what)
        except TimeoutError as late:
            raise WalkFailed(f"{late}\nthe program wrote: {self.errors()}\nthe last commands "
                             f"the stand-in took: {self.standin.commands[-8:]}") from None


def menu(desktop, position):
    """Chooses the frame's menu item at `position` (Help is 0) by keyboard, and waits for
    its window: the frame's title names the maximized window in front."""
    before = desktop.title()
    desktop.alt()
    desktop.key(*(["Right"] * position), "Return")
    wait_for(f"the window of menu item {position} (the frame's title was {before!r})",
             lambda: desktop.title() not in ("", before))


def check_said(said, expected, language, what):
    texts = [s.text for s in said]
    if texts != expected:
        raise WalkFailed(f"{what}: said {texts}, expected {expected}")
    for s in said:
        if not s.cut:
            raise WalkFailed(f"{what}: {s.text!r} did not cut off what was said before it")
        if s.language.replace("_", "-").split("-")[0] != language:
            raise WalkFailed(f"{what}: {s.text!r} said in {s.language}, not {language}")
        if s.voice is not None and REGION[language] not in (s.language, voice_language(s.voice)):
            raise WalkFailed(f"{what}: {s.text!r} said with the voice {s.voice!r}, "
                             f"not the region's {REGION[language]}")


def voice_language(name):
    from speechd_standin import VOICES
    for voice, language, _ in VOICES:
        if voice == name:
            return language
    return None


def learn1(desktop, names, language):
    """Start, Next in "Show Name" (the first card's name), "Hide Name", Next (nothing),
    the "Show Name" button (the second card's name)."""
    menu(desktop, 1)
    # The window opens with the focus on itself; Tab goes to the mode options, the
    # order options, then Start, Next and "Show Name" (a card's flag, once one shows,
    # comes before Start).
    desktop.box("Tab", "Tab", "Tab", "space")  # Start
    desktop.key("Tab", "space")  # Next
    desktop.wait_said(1, "the first card's name")
    check_said(desktop.said(), [names[0]], language, "Learn 1, Next in Show Name")
    desktop.key("Tab", "Tab", "Down")  # round to the mode: Hide Name
    desktop.key("Tab", "Tab", "Tab", "Tab", "space")  # Next: the card, not its name
    desktop.key("Tab", "space")  # the "Show Name" button
    desktop.wait_said(2, "the second card's name")
    check_said(desktop.said(), [names[0], names[1]], language, "Learn 1, Show Name")


# Learn 2's controls, in pixels of its window (twips / 15, as laid out): the centres of
# the name options in their frame, top to bottom, and of the first flag's option.
LEARN2_NAMES = [(684, 124), (684, 272), (684, 424), (684, 568)]
LEARN2_FIRST_FLAG = (288, 116)


def learn2(desktop, names, language):
    """Start, Next, then by the pointer: each name option said as the pointer rests on
    it; the first flag picked, its name rested on and clicked: the match said."""
    menu(desktop, 2)
    # From the window's start Tab goes to the mode options, then Start and Next.
    desktop.box("Tab", "Tab", "space")  # Start
    desktop.key("Tab", "space")  # Next: the first page, the list's first four
    heard = []
    for slot in LEARN2_NAMES:
        desktop.point(*slot)
        desktop.wait_said(len(heard) + 1, "a name under the pointer")
        heard.append(desktop.said()[-1].text)
    if sorted(heard) != sorted(names[:4]):
        raise WalkFailed(f"Learn 2's names at rest: {heard}; the page holds {names[:4]}")
    check_said(desktop.said(), heard, language, "Learn 2, the names at rest")
    desktop.point(*LEARN2_FIRST_FLAG, click=True)
    # Resting on the first flag's name, then a click where the pointer rests: no new
    # rest, so the name is said once more for the rest and once for the match.
    desktop.point(*LEARN2_NAMES[heard.index(names[0])])
    desktop.wait_said(5, "the first flag's name under the pointer")
    desktop.box_by_click()
    desktop.wait_said(6, "the match")
    check_said(desktop.said(), heard + [names[0], names[0]], language, "Learn 2, the match")


def self_test(desktop, names, language):
    """Start, Next, the four answers as Tab and the arrow keys reach them (none chosen
    yet, so the arrows only move), then answers chosen with Space and the arrows, each
    box's text as it comes."""
    menu(desktop, 3)
    desktop.box("Tab", "Tab", "space")  # Start's prompt
    desktop.key("Tab", "space")  # Next: the first question
    desktop.key("Tab", "Tab", "Tab")  # the order options, the flag, the first answer
    desktop.wait_said(1, "the first answer")
    desktop.key("Down", "Down", "Down")
    desktop.wait_said(4, "the four answers")
    answers = [s.text for s in desktop.said()]
    if sorted(answers) != sorted(set(answers)) or names[0] not in answers \
            or not set(answers) <= set(names):
        raise WalkFailed(f"Self Test's answers said: {answers}; the question is {names[0]}")
    check_said(desktop.said(), answers, language, "Self Test, the answers")

    correct, try_again = BOXES[language]
    right = answers.index(names[0])
    expected = list(answers)
    # Space chooses the last answer; from then on each arrow chooses as it moves, and the
    # box speaks (not the answer again) until the right one has been chosen.
    desktop.box("space")
    expected.append(correct if right == 3 else try_again)
    for k in range(2, min(right, 2) - 1, -1):
        desktop.box("Up")
        expected.append(correct if k == right else try_again)
    desktop.wait_said(len(expected), "the boxes' texts")
    check_said(desktop.said(), expected, language, "Self Test, the boxes")


def walk_language(desktop, names, language):
    desktop.start_program(language, speak=True)
    learn1(desktop, names, language)
    desktop.stop_program()
    desktop.start_program(language, speak=True)
    self_test(desktop, names, language)
    desktop.stop_program()
    desktop.start_program(language, speak=True)
    learn2(desktop, names, language)
    desktop.stop_program()


def walk_without_speak(desktop):
    """The Self Test's answers and a box, keys that speak with --speak: without it the
    program never even calls on the speech server."""
    desktop.start_program("en", speak=False)
    menu(desktop, 3)
    desktop.box("Tab", "Tab", "space")  # Start's prompt
    desktop.key("Tab", "space")  # Next
    desktop.box("Tab", "Tab", "Tab", "Down", "space")  # two answers, the second chosen
    desktop.stop_program()
    if desktop.standin.clients or desktop.said():
        raise WalkFailed(f"without --speak: {desktop.standin.clients} connections, "
                         f"said {desktop.said()}")


def walk_with_screen_reader(desktop):
    """With --speak while a screen reader runs: the answers reached by the keyboard are
    not said, and the program says once on stderr why."""
    desktop.start_program("en", speak=True)
    menu(desktop, 3)
    desktop.box("Tab", "Tab", "space")  # Start's prompt
    # Next; with a screen reader the focus goes to the flag, and Tab on to the answers.
    desktop.key("Tab", "space", "Tab", "Down", "Down")
    why = "a screen reader is running"
    wait_for("the program's note that it keeps quiet", lambda: why in desktop.errors())
    desktop.stop_program()
    if desktop.said() or desktop.errors().count(why) != 1:
        raise WalkFailed(f"with a screen reader: said {desktop.said()}; the program wrote "
                         f"{desktop.errors()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--languages", default="en,es,fr")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is not installed", file=sys.stderr)
            return 1
    folder = os.path.dirname(os.path.abspath(args.program))
    desktop = Desktop(args.program)
    try:
        desktop.start()
        for language in args.languages.split(","):
            data = folder if language == "en" else os.path.join(folder, language)
            names = vexora_data.read_country_list(data)
            walk_language(desktop, names, language)
            print(f"{language}: spoken names heard as they should be")
        walk_without_speak(desktop)
        print("without --speak: nothing said")
        if shutil.which("dbus-daemon") and os.path.exists(A11Y_LAUNCHER):
            desktop.start_bus(screen_reader=True)
            walk_with_screen_reader(desktop)
            print("with a screen reader running: nothing said")
        else:
            print("with a screen reader running: left out (no dbus-daemon or at-spi2-core)")
        print("walk complete")
        return 0
    except WalkFailed as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        return 1
    finally:
        desktop.stop()


if __name__ == "__main__":
    sys.exit(main())
