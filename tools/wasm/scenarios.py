"""What a learner does with the page, in Chromium (by mouse, touch, keyboard and screen
reader) and in Firefox (by mouse), and the page offline. Each run opens a browser of its
own and checks the privacy audit at its end; its screenshots are named by its prefix."""
import time

import privacy
import timings as timing
from devtools import Chromium
from harness import LOAD_TIMEOUT, Failure, wait_until
from marionette import Firefox
from page import FRAME_WATCH, Session, wait_frame
from reader_scenario import screen_reader_walk
from servers import SiteServer

ANSWER_SHOWN = "s => s.widgets.some(w => w.name === 'Option5(0)' && w.text)"
ANSWERS_SHOWN = ("s => ['Option5(0)','Option5(1)','Option5(2)','Option5(3)']"
                 ".every(n => s.widgets.some(w => w.name === n && w.text))")


def self_test(s, names, tr, timings):
    """Start, Next, a right and a wrong answer; then the rest of the series, timed."""
    s.menu("xself")
    s.window("Form3")
    s.screenshot("selftest")
    s.click("Command1")  # Start
    s.box("start")
    if not s.widget("Option3").get("checked"):
        raise Failure(f"{s.prefix}: Alphabetic is not the mode after Start")

    # Each Next timed from the click to the painted answers; that every Next counted
    # shows when the series ends after the tenth.
    next_times = [timing.click_to_shown(s, "Command2", ANSWERS_SHOWN, "the answers")]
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
    # The other nine questions.
    for _ in range(9):
        next_times.append(timing.click_to_shown(s, "Command2", ANSWERS_SHOWN, "the answers"))
    s.click("Command2")
    s.box("series-end", expected=tr("Press Start to Continue"))
    timings[f"{s.prefix}-next-ms"] = next_times
    s.menu("xform3")
    s.gone("Form3")


def touch(s, names, tr):
    """Self Test by touch alone: the menu, Start, OK, Next, an answer, OK."""
    s.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    s.tap_at(s.widget("xself", "QAction"))
    s.window("Form3")
    s.tap_at(s.widget("Command1"))
    s.wait("s => s.modal === 'MsgBox'", "Start's box, tapped")
    s.tap_at(s.box_button("Start's box, tapped"))
    s.wait("s => s.modal !== 'MsgBox'", "the box to close, tapped")
    s.tap_at(s.widget("Command2"))
    s.wait(ANSWER_SHOWN, "the answers, tapped")
    answer = s.widget("Option5(0)")
    s.tap_at(answer)
    s.wait("s => s.modal === 'MsgBox'", "the answer's box, tapped")
    expected = tr("             Correct") if answer["text"] == names[0] else tr("Try Again")
    if s.widget("MsgBox")["text"] != expected:
        raise Failure(f"{s.prefix}: a tapped answer said {s.widget('MsgBox')['text']!r}")
    s.screenshot("touch-answer")
    s.tap_at(s.box_button("the answer's box, tapped"))
    s.wait("s => s.modal !== 'MsgBox'", "the answer's box to close, tapped")
    s.b.call("Emulation.setTouchEmulationEnabled", enabled=False)
    s.menu("xform3")
    s.gone("Form3")


def keyboard(s, names, tr):
    """Self Test by keyboard: Alt into the menu bar, the arrow keys to Self Test, Enter;
    Tab to Start and Next, Space; Tab into the answers, Space; Enter closes each box.
    Start with a question on screen leaves it there until the box's OK."""
    frame = s.widget("MDIForm1")
    # The page's keyboard goes to the program: a click on the frame's empty corner.
    s.b.click(frame["x"] + frame["w"] - 30, frame["y"] + frame["h"] - 30)
    time.sleep(0.2)
    s.b.press_key("Alt")
    # Help, Learn 1, Learn 2, Self Test.
    for _ in range(3):
        s.b.press_key("ArrowRight")
    s.b.press_key("Enter")
    s.window("Form3")
    s.screenshot("keyboard-menu")

    def tab_to(test, what):
        for _ in range(20):
            focus = s.shown().get("focus", "")
            if test(focus):
                return focus
            s.b.press_key("Tab")
            time.sleep(0.05)
        raise Failure(f"{s.prefix}: Tab never reached {what}")

    def answer_box(expected, step):
        s.wait("s => s.modal === 'MsgBox' && s.focus === 'MsgBox'", f"the box ({step})")
        text = s.widget("MsgBox")["text"]
        if expected is not None and text != expected:
            raise Failure(f"{s.prefix}: {step}: the box says {text!r}, not {expected!r}")
        s.b.press_key("Enter")
        s.wait("s => s.modal !== 'MsgBox'", f"the box to close ({step})")

    tab_to(lambda f: f == "Command1", "Start")
    s.b.press_key(" ")
    answer_box(None, "keyboard start")
    tab_to(lambda f: f == "Command2", "Next")
    s.b.press_key(" ")
    s.wait(ANSWER_SHOWN, "the answers")
    focus = tab_to(lambda f: f.startswith("Option5("), "the answers")
    chosen = s.widget(focus)["text"]
    s.b.press_key(" ")
    answer_box(tr("             Correct") if chosen == names[0] else tr("Try Again"),
               "keyboard answer")
    # Start with a question on screen: the question stays until the box is answered.
    tab_to(lambda f: f == "Command1", "Start")
    s.b.press_key(" ")
    s.wait("s => s.modal === 'MsgBox'", "Start's box")
    if not any(w["name"] == "Option5(0)" for w in s.shown()["widgets"]):
        raise Failure(f"{s.prefix}: Start cleared the question before its box was answered")
    s.screenshot("start-box-over-question")
    answer_box(None, "keyboard start again")
    s.gone("Option5(0)")
    s.menu("xform3")
    s.gone("Form3")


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


def run_chromium(args, prefix, languages, query, names, tr, timings, visit_all,
                 descriptions=None):
    """One visit in Chromium: the frame, then the Self Test by mouse (and, with
    visit_all, by touch and keyboard, the page at three sizes, every window and Exit), or
    with descriptions the Self Test by screen reader alone."""
    b = Chromium(languages)
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
        s = Session(b, args.out, prefix)
        b.arrive(f"http://127.0.0.1:{args.port}/index.html{query}")
        timings[f"{prefix}-frame-ms"] = wait_frame(b, prefix)
        timings[f"{prefix}-navigator-languages"] = b.evaluate("navigator.languages")
        timing.fetched_once(b, prefix)
        s.screenshot("frame")
        if descriptions is not None:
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
            wait_until(f"{prefix}: the program did not end after Exit",
                       lambda: b.evaluate("window.vexoraHasEnded"), LOAD_TIMEOUT, 0.01)
            s.screenshot("exit")
        privacy.audit(b, f"http://127.0.0.1:{args.port}", prefix)
        print(f"browser test: {prefix}: passed (frame after "
              f"{timings[prefix + '-frame-ms']:.0f} ms)")
    finally:
        b.close()


def run_firefox(args, language, languages, query, names, tr, timings):
    """The mouse path of the Chromium run in Firefox: the frame, Self Test from the menu,
    Start, Next, a right and a wrong answer, the series to its end."""
    prefix = f"firefox-{language}"
    b = Firefox(languages)
    try:
        s = Session(b, args.out, prefix)
        start = time.time()
        b.navigate(f"http://127.0.0.1:{args.port}/index.html{query}")
        wait_frame(b, prefix)
        timings[f"{prefix}-frame-ms"] = round((time.time() - start) * 1000)
        timing.fetched_once(b, prefix)
        s.screenshot("frame")
        self_test(s, names, tr, timings)
        print(f"browser test: {prefix}: passed")
    finally:
        b.close()


def offline(args, names, tr, timings):
    """Opened once, then with the server stopped and the HTTP cache off, so that only the
    service worker can answer: the frame shows and a Self Test answer is judged. Also
    the timings of a second visit from the browser's caches and of one in the same tab,
    and what Chromium says of the page as an installable app."""
    prefix = "offline"
    server = SiteServer(args.site)
    origin = f"http://127.0.0.1:{server.port}"
    b = Chromium("en-US,en")
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_WATCH)
        s = Session(b, args.out, prefix)
        b.arrive(f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["first-visit"] = timing.stage_marks(b)
        # The worker has the page once it controls it.
        wait_until(f"{prefix}: the service worker never took the page",
                   lambda: b.evaluate("!!navigator.serviceWorker.controller"), LOAD_TIMEOUT,
                   0.02)
        errors = b.call("Page.getInstallabilityErrors")["installabilityErrors"]
        if errors:
            raise Failure(f"{prefix}: Chromium says the page cannot be installed: {errors}")
        manifest = b.call("Page.getAppManifest")
        if manifest.get("errors"):
            raise Failure(f"{prefix}: the web app manifest has errors: {manifest['errors']}")
        # A second visit, from the browser's caches.
        b.arrive(f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["second-visit"] = timing.stage_marks(b)
        # And again in the same tab, as a reload does: the same renderer process, which
        # still holds the program's compiled code.
        b.call("Page.navigate", url=f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["same-tab-visit"] = timing.stage_marks(b)
        server.stop()
        server = None
        b.call("Network.setCacheDisabled", cacheDisabled=True)
        b.arrive(f"{origin}/index.html")
        wait_frame(b, prefix)
        timings["offline-visit"] = timing.stage_marks(b)
        s.menu("xself")
        s.window("Form3")
        s.click("Command1")
        s.box("start")
        s.click("Command2")
        s.wait(ANSWER_SHOWN, "the answers")
        right = [w for w in s.shown()["widgets"] if w["name"].startswith("Option5(")
                 and w["text"] == names[0]]
        s.click_at(right[0])
        s.box("offline-right", expected=tr("             Correct"))
        timings["kept"] = privacy.audit(b, origin, prefix)
        print(f"browser test: {prefix}: passed without the server, installable")
    finally:
        if server:
            server.stop()
        b.close()
