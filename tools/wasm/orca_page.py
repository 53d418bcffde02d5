#!/usr/bin/env python3
"""The page taken by ear: the whole Self Test by keyboard alone in Debian's chromium,
heard through Debian's Orca.

    orca_page.py --site SITE --data DATA --dataset READER [--languages en,es] [--keep DIR]

Serves SITE (the page as tools/wasm/build.sh makes it) from 127.0.0.1 and opens it in
chromium, not headless, on a desktop of its own with Orca listening
(tests/orca_session.py: Xvfb, openbox, a private D-Bus session, the AT-SPI bus, Orca
with fresh settings and no synthesizer). The keys are real key events through the X
server (xdotool), as on the desktop, and the walk is the desktop's own
(tests/orca_walk.py): the menu by Alt and the arrows, Start, each of the ten questions
heard with its flag's description before its answers, the four answers, a wrong answer
("Try Again") and the right one, the end. It fails on what a learner would miss, as the
desktop's walk does. The right answer is found by ear, from the descriptions of the
data set DATA (the learner's knowledge), read by the program's own reader READER (the
browser build's vexora_dataset, run in Node).
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests"))
sys.path.insert(0, os.path.join(TOP, "tools"))
from orca_session import Session, SessionFailed  # noqa: E402
from orca_walk import TEXTS, Walk, WalkFailed, report  # noqa: E402
from servers import SiteServer  # noqa: E402
import vexora_data  # noqa: E402

# The frame's caption, the same in every language: the page gives the frame the focus
# once the program runs, and Orca names it, or (as the page finishes loading) only says
# that it is now in focus mode, which it enters for the program alone.
FRAME = "MDIForm1"
FOCUS_MODE = "Focus mode"


class PageSession(Session):
    """The desktop of tests/orca_session.py with chromium showing the page."""

    def __init__(self, display, url, language, keep=None):
        super().__init__(display, "chromium", language, keep)
        self.url = url

    def start_program(self, extra_env=None):
        profile = os.path.join(self.work, "chromium")
        argv = ["chromium", f"--user-data-dir={profile}", "--no-first-run",
                "--no-default-browser-check", "--disable-extensions",
                "--disable-features=Translate", "--password-store=basic",
                # The accessibility tree from the start, on the desktop's bus.
                "--force-renderer-accessibility",
                "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--window-position=0,0", "--window-size=1280,1000",
                f"--lang={self.language}", "--start-maximized", self.url]
        if os.geteuid() == 0:
            argv.insert(1, "--no-sandbox")
        env = dict(self.env, ACCESSIBILITY_ENABLED="1")
        env.update(extra_env or {})
        self.app = self._start("chromium", argv, env=env, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(self.work, "chromium.err"), "w"))
        self._wait("the browser's window", self._window_shown, 60)
        self._make_active()

    def wait_for_program(self, seconds=90):
        """Until Orca has named the program's frame: the page turns Qt's mirror on as the
        program starts, and the focus goes into it."""
        def inside():
            said, _ = self.log.speech(0)
            return any(FRAME in u.text or u.text.strip() == FOCUS_MODE for u in said)
        self._wait("the program in the page", inside, seconds)
        self.settle(1.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--data", required=True, help="the source data folder")
    parser.add_argument("--dataset", required=True,
                        help="the build's vexora_dataset, the program's reader of a data folder")
    parser.add_argument("--languages", default="en,es")
    parser.add_argument("--display", type=int)
    parser.add_argument("--keep", help="a folder for Orca's logs and the transcript")
    args = parser.parse_args()
    languages = vexora_data.languages(TOP)
    server = SiteServer(os.path.abspath(args.site))
    transcript, failed = [], None
    try:
        for language in args.languages.split(","):
            data_set = vexora_data.read_data_set(
                args.dataset, vexora_data.language_folder(args.data, language, languages))
            url = f"http://127.0.0.1:{server.port}/index.html?lang={language}"
            session = PageSession(args.display, url, language, keep=args.keep)
            try:
                session.start()
                session.start_program()
                session.wait_for_program()
                transcript.append(f"=== {language}, in chromium")
                Walk(session, data_set, TEXTS[language], transcript).self_test()
            except (WalkFailed, SessionFailed) as problem:
                failed = f"{language}: {problem}"
                break
            finally:
                session.stop()
    finally:
        server.stop()
    return report(transcript, failed, args.keep, "page-transcript.txt")


if __name__ == "__main__":
    sys.exit(main())
