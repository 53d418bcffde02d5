#!/usr/bin/env python3
"""The whole Self Test as a screen reader drives it, over the real AT-SPI stack.

    xvfb-run -a dbus-run-session -- /usr/bin/python3 screenreader_walk.py PROGRAM DATA_FOLDER

(the display first, so that the accessibility bus started by the session knows it).

Starts PROGRAM with Qt's AT-SPI bridge on, finds it on the accessibility bus, opens
Self Test from the menu, presses Start and reads the prompt, then for each question
hears that the flag's description changed and reads the flag's name and description,
answers by keyboard (a wrong name, then the
right one, found from the description as a listener would), hears "Try Again" and
"             Correct", and goes on with Next to the end of the series. Any step that
cannot be reached or read fails the walk, which is bounded in time throughout.
"""
import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The descriptions as the program reads them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tools"))
from vexora_data import read_data_set, reader_beside  # noqa: E402

# Newer libatspi renames the interface getters; these names work across versions.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# How long one step may take before the walk gives up: generous, as a loaded machine has
# been seen to take over 10 s for one.
STEP_SECONDS = 60
CORRECT = "             Correct"  # 13 blanks, as the program says it
WRONG = "Try Again"
PROMPT_END = "Press Start to Continue"


class WalkFailed(Exception):
    pass


def pump(seconds=0.05):
    """Lets the bridge's events arrive."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, probe):
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        pump(0.1)
    raise WalkFailed(f"could not reach {what} within {STEP_SECONDS} s")


def has_state(node, state):
    # A node that went away meanwhile has no state at all.
    try:
        return node.get_state_set().contains(state)
    except GLib.Error:
        return False


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING)


def find_all(root, test, limit=4000):
    """Depth-first over the showing nodes below `root`."""
    found, stack = [], [root]
    while stack and limit > 0:
        node = stack.pop()
        limit -= 1
        try:
            count = node.get_child_count()
        except GLib.Error:
            continue
        for i in reversed(range(count)):
            try:
                child = node.get_child_at_index(i)
            except GLib.Error:
                continue
            if child is None or not showing(child):
                continue
            try:
                if test(child):
                    found.append(child)
            except GLib.Error:
                continue  # gone meanwhile, as a closing message box's parts are
            stack.append(child)
    return found


def find_one(root, role, name=None):
    def test(node):
        return node.get_role() == role and (name is None or node.get_name() == name)

    nodes = find_all(root, test)
    return nodes[0] if nodes else None


def press(node):
    """Presses a button or menu item through its action, as a screen reader's command does."""
    action = node.get_action_iface()
    if action is None or action.get_n_actions() == 0:
        raise WalkFailed(f"{node.get_name()!r} offers no action")
    action.do_action(0)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


class FocusWatch:
    """Counts the focus moves the bridge reports, so that a key's effect is waited for
    before the next key goes out: on a busy machine two keys sent before the first was
    handled would pass over an answer."""

    def __init__(self):
        self.moves = 0
        self.listener = Atspi.EventListener.new(self._moved)
        self.listener.register("object:state-changed:focused")

    def _moved(self, event):
        if event.detail1:
            self.moves += 1

    def key(self, keysym, what):
        """Sends a key and waits until the focus has moved."""
        before = self.moves
        key(keysym)
        wait_for(what, lambda: self.moves > before)


def point_at(node):
    """Rests the pointer on a window: with no window manager, the X server gives the
    keyboard to the window under the pointer. Nothing is clicked."""
    extents = node.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(extents.x + extents.width // 2, extents.y + extents.height // 2,
                               "abs")


def focused(node):
    return has_state(node, Atspi.StateType.FOCUSED)


def top(node):
    return node.get_component_iface().get_extents(Atspi.CoordType.SCREEN).y


def checked(node):
    return has_state(node, Atspi.StateType.CHECKED)


def focused_option(group):
    return next((option for option in group if focused(option)), None)


def choose(app, target, group, expected_of, watch):
    """Chooses `target` as a keyboard user does: Tab into the group of options, the arrow
    keys up or down it, Space. Qt's arrow keys also choose each option they move to from a
    chosen one; every message that brings is heard and checked on the way. Each key goes
    out once the one before has moved the focus."""
    point_at(target)
    for _ in range(20):
        if focused_option(group) is not None:
            break
        watch.key(0xFF09, "the focus moving on with Tab")
    heard = None
    for _ in range(2 * len(group)):
        here = wait_for("the focus on an answer", lambda: focused_option(group))
        if here == target:
            break
        chosen_before = any(checked(option) for option in group)
        key(0xFF54 if top(target) > top(here) else 0xFF52)  # Down or Up
        if chosen_before:
            # From a chosen option the arrow chooses the next, and its message follows.
            wait_for("the message of the option moved to", lambda: message_box(app))
            # The option the arrow moved to is the one now chosen.
            now = next((option for option in group if checked(option)), None)
            if now is None:
                raise WalkFailed("a message came while no answer was chosen")
            text = hear_message(app)
            if text != expected_of(now):
                raise WalkFailed(f"moving to {now.get_name()!r} said {text!r}")
            heard = text if now == target else None
        wait_for("the focus moving to the next answer",
                 lambda: focused_option(group) not in (None, here))
    if not focused(target):
        raise WalkFailed(f"the keyboard never reached {target.get_name()!r}")
    if heard is None:
        key(0x20)  # Space chooses the option that has the focus
        heard = hear_message(app)
    if heard != expected_of(target):
        raise WalkFailed(f"choosing {target.get_name()!r} said {heard!r}, not {expected_of(target)!r}")


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def message_box(app):
    """The text of the message box on screen, or None."""
    for role in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
        box = find_one(app, role)
        if box is not None:
            labels = find_all(box, lambda n: n.get_role() == Atspi.Role.LABEL and n.get_name())
            try:
                if labels:
                    return box, labels[0].get_name()
            except GLib.Error:
                return None  # closing as we read it
    return None


def hear_message(app):
    """Waits for a message box, reads it, closes it with the Enter key once its button
    has the keyboard (a key sent before would go to the window behind)."""
    box, text = wait_for("a message box", lambda: message_box(app))
    print(f"  heard: {text!r}")
    point_at(box)
    wait_for("the message box's button to take the keyboard",
             lambda: find_all(box, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and focused(n)))
    key(0xFF0D)  # Return: the box's default button, OK
    wait_for("the message box to close", lambda: message_box(app) is None)
    return text


def locale_of(app):
    """What the bridge answers for the application's locale (AT-SPI GetLocale)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    reply = bus.call_sync(app.app.bus_name, "/org/a11y/atspi/accessible/root",
                          "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (0,)),
                          None, Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def walk(program, folder, language):
    descriptions = read_data_set(reader_beside(program), folder).descriptions
    changed = []  # flags whose description a listener was told had changed
    watch = FocusWatch()
    listener = Atspi.EventListener.new(lambda event: changed.append(event.source))
    listener.register("object:property-change:accessible-description")

    app = wait_for("the program on the accessibility bus", lambda: application("vexora"))
    locale = locale_of(app)
    print(f"program found; it reports the locale {locale!r}")
    if not locale.startswith(language):
        raise WalkFailed(f"the program speaks {language!r} but reports the locale {locale!r}")

    item = wait_for("the menu item Self Test",
                    lambda: find_one(app, Atspi.Role.MENU_ITEM, "Self Test"))
    press(item)
    window = wait_for("the Self Test window",
                      lambda: find_one(app, Atspi.Role.PUSH_BUTTON, "Start") and app)
    press(find_one(window, Atspi.Role.PUSH_BUTTON, "Start"))
    prompt = hear_message(app)
    if "Click on NEXT to Continue" not in prompt:
        raise WalkFailed(f"Start said {prompt!r}")

    for question in range(1, 11):
        changed.clear()
        press(wait_for("Next", lambda: find_one(app, Atspi.Role.PUSH_BUTTON, "Next")))
        # A screen reader is told that the flag's description changed, and reads it anew.
        wait_for("word that the flag's description changed",
                 lambda: any(source.get_name() == "Flag" for source in changed))
        pump(0.3)
        flag = wait_for("the flag", lambda: find_one(app, Atspi.Role.IMAGE, "Flag"))
        described = wait_for("the flag's description", lambda: flag.get_description())
        print(f"question {question}: {flag.get_name()!r}, {described!r}")
        answers = wait_for("four answers", lambda: (lambda found: found if len(found) == 4 else None)(
            find_all(app, lambda n: n.get_role() == Atspi.Role.RADIO_BUTTON and
                     n.get_name() in descriptions)))
        names = [a.get_name() for a in answers]
        for name in names:
            if name.lower() in described.lower():
                raise WalkFailed(f"the description gives the answer away: {name}")
        right = [a for a in answers if descriptions.get(a.get_name()) == described]
        wrong = [a for a in answers if descriptions.get(a.get_name()) != described]
        if len(right) < 1:
            raise WalkFailed(f"no answer fits the description among {names}")
        # A wrong answer first where the question has one, then the right one.
        def expected_of(option):
            return CORRECT if descriptions.get(option.get_name()) == described else WRONG
        for answer in wrong[:1] + right[:1]:
            choose(app, answer, answers, expected_of, watch)

    press(find_one(app, Atspi.Role.PUSH_BUTTON, "Next"))
    end = hear_message(app)
    if end != PROMPT_END:
        raise WalkFailed(f"after the tenth question Next said {end!r}")
    listener.deregister("object:property-change:accessible-description")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, folder = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               VEXORA_LANG="en")
    # A window manager gives the keyboard to the active window, as on a desktop. The
    # program starts once it manages the screen (it runs --startup then), so that its
    # window is given the keyboard as it appears.
    ready = os.path.join(tempfile.mkdtemp(prefix="vexora-walk-"), "openbox-ready")
    manager = subprocess.Popen(["openbox", "--startup", f"touch {ready}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + STEP_SECONDS
    while not os.path.exists(ready):
        if time.monotonic() > end or manager.poll() is not None:
            print("FAIL: the window manager did not start", file=sys.stderr)
            manager.kill()
            return 1
        time.sleep(0.05)
    child = subprocess.Popen([program], env=env)
    try:
        Atspi.init()
        walk(program, folder, "en")
        print("walk complete")
        return 0
    except (WalkFailed, GLib.Error) as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        return 1
    finally:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()
        manager.terminate()
        manager.wait(10)


if __name__ == "__main__":
    sys.exit(main())
