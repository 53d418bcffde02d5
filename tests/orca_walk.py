#!/usr/bin/env python3
"""Vexora taken by ear: every exercise by keyboard alone, heard through Debian's Orca.

    orca_walk.py PROGRAM [--display N] [--walks selftest,learn2,learn1,info] [--keep DIR]
                 [--timing FILE]

Starts a desktop of its own (tests/orca_session.py: Xvfb, openbox, a private D-Bus
session, the AT-SPI bus, Orca with fresh settings and no synthesizer), starts PROGRAM in
each language in turn, and drives it with real key events through the X server (xdotool;
Alt held 0.3 s). What Orca says is read from its log as it speaks. Decisions are taken by
ear, as a blind learner takes them: the right name is the one whose flag fits the
description heard (the descriptions file beside the program is the learner's knowledge,
read by the program's own reader, vexora_dataset, built beside it).

Walks: Self Test, a whole series of ten questions (the flag's description heard when the
question comes, before the answers; the four answers; a wrong answer, "Try Again", then
the right one; the end of the series); Learn 2, a whole run of three pages (each flag
pick heard with its flag's description, each name, "Corect"); Learn 1 in "Hide Name", a
whole series (each card heard by its description, its name only once "Show Name" is
pressed); About (its button and link), Help (its link), Exit.

Fails on what a learner would miss: a flag heard without its description; a page change
heard as nothing; a control that gets the focus and is not spoken; a country's name
spoken before the learner has answered. --timing writes, for every Next, the delay from
the key to the first word Orca spoke (Orca's own time stamps).
"""
import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Session, SessionFailed  # noqa: E402
# The data set as the program reads it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tools"))
from vexora_data import read_data_set, reader_beside  # noqa: E402

# The program's texts in each language, as the learner hears them. Written here on purpose
# and not read from translations/*.ts: a translation that goes wrong (a lost or changed
# text) must fail the walk, which it could not if the walk expected what the .ts says.
TEXTS = {
    "en": {
        "help": "Help", "learn1": "Learn 1", "learn2": "Learn 2", "selftest": "Self Test",
        "about": "About", "exit": "Exit", "start": "Start", "next": "Next",
        "show_name": "Show Name", "hide_name": "Hide Name", "alphabetic": "Alphabetic",
        "try_again": "Try Again", "correct": "Correct", "corect": "Corect",
        "click_next": "Click on NEXT to Continue", "end": "Press Start to Continue",
        "pick_flag": "Pick flag", "flag": "Flag", "ok": "OK", "show_button": "Show Name",
    },
    "es": {
        "help": "Ayuda", "learn1": "Aprender 1", "learn2": "Aprender 2",
        "selftest": "Autoevaluación", "about": "Acerca de", "exit": "Salir", "start": "Empezar",
        "next": "Siguiente", "show_name": "Mostrar nombre", "hide_name": "Ocultar nombre",
        "alphabetic": "Alfabético", "try_again": "¡Inténtalo de nuevo!",
        "correct": "¡Correcto!", "corect": "¡Correcto!",
        "click_next": "SIGUIENTE para continuar",
        "end": "Presiona EMPEZAR para continuar.", "pick_flag": "Elegir la bandera",
        "flag": "Bandera", "ok": "Aceptar", "show_button": "Ver nombre",
    },
    "fr": {
        "help": "Aide", "learn1": "Apprendre 1", "learn2": "Apprendre 2",
        "selftest": "Autoévaluation", "about": "À propos", "exit": "Quitter",
        "start": "Démarrer", "next": "Suivant", "show_name": "Afficher le nom",
        "hide_name": "Cacher le nom", "alphabetic": "De A à Z", "try_again": "Essaie encore!",
        "correct": "Bonne réponse!", "corect": "Bonne réponse!",
        "click_next": "SUIVANT pour continuer",
        "end": "Appuie sur DÉMARRER pour continuer.", "pick_flag": "Choisir le drapeau",
        "flag": "Drapeau", "ok": "OK", "show_button": "Voir le nom",
    },
}

# Orca echoing a key: "tab ", "left alt " (Orca 43), "tab", "left alt" (Orca 48).
KEY_ECHO = re.compile(r"^(?:left |right )?(?:alt|shift|control|tab|return|space|down|up|left|"
                      r"right|escape|enter) ?$")
# How Orca ends what it says of a control that has the focus.
# (Not the message box's own OK button, which Orca may still be saying as it closes.)
CONTROL = re.compile(r"radio button|image|link|menu item|(?<!OK)(?<=[A-Za-z0-9]) push button")
# The chosen answer, which has the focus again once its box has closed. Orca 48 first says
# the answer the choice left ("Canada not selected radio button"), so hearing ends only
# with the chosen one: on a loaded machine the rest can come a second later.
CHOSEN = re.compile(r"(?<!not )selected radio button")


class WalkFailed(Exception):
    pass


def plain(text):
    return " ".join(text.split())


def heard_as(text):
    """What was said, for matching: Orca 48 calls a push button "button"; Orca 43 says
    "push button", as the walks expect."""
    return re.sub(r"(?<!push )(?<!radio )\bbutton\b", "push button", plain(text))


class Walk:
    def __init__(self, session, data_set, texts, log):
        self.s = session
        self.t = texts
        self.descriptions = data_set.descriptions
        self.countries = data_set.names
        self.by_description = {plain(d): n for n, d in self.descriptions.items()}
        self.log = log  # transcript lines
        self.next_delays = []

    # --- hearing -----------------------------------------------------------------
    def hear(self, label, *keys, alt=False, until=None, quiet=0.5, longest=30.0):
        """Presses keys, gives what Orca said (key echo left out). Waits until `until`
        holds for what was said (then a moment more for the rest), or until Orca has
        been quiet for `quiet` seconds after saying something, or `longest`, which is
        generous: a loaded machine has been seen to take seconds."""
        if alt:
            self.s.alt()
        else:
            self.s.key(*keys)
        mark, sent_at = self.s.sent
        said, last_count, last_change = [], 0, time.monotonic()
        end = time.monotonic() + longest
        while time.monotonic() < end:
            time.sleep(0.05)
            utterances, _ = self.s.log.speech(mark)
            said = [u for u in utterances if not KEY_ECHO.match(u.text)]
            if len(said) != last_count:
                last_count, last_change = len(said), time.monotonic()
            joined = heard_as(" ".join(u.text for u in said))
            if until is not None:
                if until(joined):
                    if time.monotonic() - last_change >= 0.25:
                        break
                continue
            if said and time.monotonic() - last_change >= quiet:
                break
        words = [plain(u.text) for u in said]
        self.log.append(f"{label:<22} | " + " | ".join(words))
        return said, sent_at

    def heard_text(self, said):
        return heard_as(" ".join(u.text for u in said))

    def must_hear(self, label, *keys, alt=False, expect=None, until=None):
        said, _ = self.hear(label, *keys, alt=alt, until=until or (
            (lambda text: expect in plain(text)) if expect else None))
        text = self.heard_text(said)
        if not said:
            raise WalkFailed(f"{label}: nothing was said")
        if expect and expect not in text:
            raise WalkFailed(f"{label}: expected {expect!r}, heard {text!r}")
        return text

    def no_country(self, where, text, allowed=()):
        for name in self.countries:
            if name in allowed:
                continue
            if re.search(r"\b" + re.escape(name) + r"\b", text):
                raise WalkFailed(f"{where}: the country {name!r} was spoken before the answer: "
                                 f"{text!r}")

    def description_in(self, where, text):
        """The country whose description was heard in `text`; fails when none was."""
        for d, name in self.by_description.items():
            if d in text:
                return name
        raise WalkFailed(f"{where}: a flag heard without its description: {text!r}")

    def name_in(self, text):
        found = [n for n in self.countries if re.search(r"\b" + re.escape(n) + r"\b", text)]
        return found[0] if len(found) == 1 else None

    def last_name_in(self, text):
        """The country named last: Orca 48 says the answer left ("Costa Rica not
        selected") before the one the focus is on."""
        found = [(m.start(), n) for n in self.countries
                 for m in re.finditer(r"\b" + re.escape(n) + r"\b", text)]
        return max(found)[1] if found else None

    def menu(self, item, rights):
        self.must_hear("Alt", alt=True, expect=self.t["help"])
        text = ""
        for _ in range(rights):
            text = self.must_hear("Right", "Right")
        if self.t[item] not in text and rights:
            raise WalkFailed(f"the menu gave {text!r}, not {self.t[item]!r}")

    def tab_to(self, name, key="Tab", limit=12):
        for _ in range(limit):
            text = self.must_hear(key, key)
            if text.startswith(name) or f"{name} push button" in text:
                return text
        raise WalkFailed(f"Tab never reached {name!r}")

    def close_box(self, expect=CONTROL):
        # The box closes; the focus returns to the control, which is spoken again.
        rx = re.compile(expect) if isinstance(expect, str) else expect
        text = self.must_hear("Return", "Return", until=lambda s: rx.search(plain(s)))
        if not rx.search(text):
            raise WalkFailed(f"after the box closed, the control with the focus was not "
                             f"spoken: {text!r}")
        return text

    # --- Self Test --------------------------------------------------------------------
    def self_test(self):
        t = self.t
        self.log.append("== Self Test")
        self.menu("selftest", 3)
        self.must_hear("Return", "Return")
        self.tab_to(t["start"])
        self.must_hear("Space (Start)", "space", expect=t["click_next"])
        self.close_box(f"{t['start']} push button")
        self.must_hear("Tab", "Tab", expect=f"{t['next']} push button")
        for question in range(1, 11):
            said, sent = self.hear(f"Space (Next {question})", "space",
                                   until=lambda text: any(d in plain(text) for d in self.by_description))
            text = self.heard_text(said)
            if not said:
                raise WalkFailed(f"question {question}: the new question was heard as nothing")
            self.next_delays.append(said[0].at - sent)
            right = self.description_in(f"question {question}", text)
            self.no_country(f"question {question}", text)
            if t["flag"] not in text:
                raise WalkFailed(f"question {question}: the flag was not named: {text!r}")
            self.answer_question(question, right)
            # Back to Next: Start, then Next.
            self.tab_to(t["next"])
        self.must_hear("Space (Next)", "space", expect=t["end"])
        self.close_box(f"{t['next']} push button")
        self.leave_window()

    def answer_question(self, question, right):
        t = self.t
        # Tab comes to the first answer; while none is chosen the arrows only move.
        names = []
        for key in ("Tab", "Down", "Down", "Down"):
            text = self.must_hear(key, key, until=lambda s: "radio button" in s)
            name = self.name_in(text)
            if name is None or "not selected" not in text:
                raise WalkFailed(f"question {question}: an answer was heard as {text!r}")
            names.append(name)
        if len(set(names)) != 4:
            raise WalkFailed(f"question {question}: the four answers heard were {names}")
        if right not in names:
            raise WalkFailed(f"question {question}: {right!r} was not among the answers {names}")

        def choose(key, expected):
            """Chooses with `key` (Space, or an arrow, which from a chosen answer moves and
            chooses); the box must say `expected`; the answer is spoken again after it."""
            box = self.must_hear(key, key, until=lambda s: t["try_again"] in s or t["correct"] in s)
            if t[expected] not in box or (expected == "try_again" and t["correct"] in box):
                raise WalkFailed(f"question {question}: expected {t[expected]!r}, heard {box!r}")
            return self.last_name_in(self.close_box(CHOSEN))

        # A wrong answer first, then the right one.
        at = 3
        if names[3] == right:
            self.must_hear("Up", "Up", expect=names[2])
            at = 2
        choose("space", "try_again")
        step = "Down" if names.index(right) > at else "Up"
        while at != names.index(right):
            at += 1 if step == "Down" else -1
            name = choose(step, "correct" if names[at] == right else "try_again")
            if name != names[at]:
                raise WalkFailed(f"question {question}: moved to {name!r}, not {names[at]!r}")

    def leave_window(self):
        # The window's own menu holds only Exit.
        self.must_hear("Alt", alt=True, expect=self.t["exit"])
        self.must_hear("Return", "Return")

    # --- Learn 2 ----------------------------------------------------------------------
    def learn2(self):
        t = self.t
        self.log.append("== Learn 2")
        self.menu("learn2", 2)
        self.must_hear("Return", "Return")
        self.tab_to(t["start"])
        self.must_hear("Space (Start)", "space", expect=t["click_next"])
        self.close_box(f"{t['start']} push button")
        self.must_hear("Tab", "Tab", expect=f"{t['next']} push button")
        for page in range(1, 4):
            said, sent = self.hear(f"Space (Next {page})", "space",
                                   until=lambda text: any(d in plain(text) for d in self.by_description))
            text = self.heard_text(said)
            if not said:
                raise WalkFailed(f"page {page}: the new page was heard as nothing")
            self.next_delays.append(said[0].at - sent)
            for pair in range(4):
                # After a match the focus goes on to the next flag, or to Next.
                text = self.match_pair(page, pair, text)
            if f"{t['next']} push button" not in text:
                raise WalkFailed(f"page {page}: after the last pair the focus is not on Next: "
                                 f"{text!r}")
        self.must_hear("Space (Next)", "space", expect=t["end"])
        self.close_box(f"{t['next']} push button")
        self.leave_window()

    def match_pair(self, page, pair, text):
        t = self.t
        where = f"page {page}, pair {pair + 1}"
        if t["pick_flag"] not in text:
            raise WalkFailed(f"{where}: the flag pick was not heard: {text!r}")
        self.no_country(where, text)
        right = self.description_in(where, text)
        self.must_hear("Space (pick flag)", "space")
        text = self.must_hear("Tab", "Tab", until=lambda s: self.name_in(plain(s)) is not None)
        name = self.name_in(text)
        direction = "Down"
        for _ in range(8):
            if name is None:
                raise WalkFailed(f"{where}: a name option was not named: {text!r}")
            if name == right:
                if t["corect"] not in text:
                    text = self.must_hear("Space", "space", expect=t["corect"])
                break
            before = name
            text = self.must_hear(direction, direction,
                                  until=lambda s: self.name_in(plain(s)) not in (None, before))
            name = self.name_in(text.split(t["corect"])[0])
            if name == before or name is None and direction == "Down":
                direction = "Up"
        if t["corect"] not in text:
            raise WalkFailed(f"{where}: the right name {right!r} never said {t['corect']!r}")
        expect = f"{t['next']} push button" if pair == 3 else t["pick_flag"]
        return self.close_box(expect)

    # --- Learn 1 ----------------------------------------------------------------------
    def learn1(self):
        t = self.t
        self.log.append("== Learn 1, Hide Name")
        self.menu("learn1", 1)
        self.must_hear("Return", "Return")
        self.must_hear("Tab", "Tab", expect=t["show_name"])
        self.must_hear("Down", "Down", expect=t["hide_name"])
        self.tab_to(t["start"])
        self.must_hear("Space (Start)", "space", expect=t["click_next"])
        self.close_box(f"{t['start']} push button")
        self.must_hear("Tab", "Tab", expect=f"{t['next']} push button")
        for card in range(1, 11):
            said, sent = self.hear(f"Space (Next {card})", "space",
                                   until=lambda text: any(d in plain(text) for d in self.by_description))
            text = self.heard_text(said)
            if not said:
                raise WalkFailed(f"card {card}: the new card was heard as nothing")
            self.next_delays.append(said[0].at - sent)
            right = self.description_in(f"card {card}", text)
            self.no_country(f"card {card}", text)
            heard = self.tab_to(t["show_button"])
            self.no_country(f"card {card}", heard)
            self.must_hear("Space (Show Name)", "space", expect=right)
            self.must_hear("Shift+Tab", "shift+Tab", expect=f"{t['show_button']} push button")
            self.must_hear("Shift+Tab", "shift+Tab", expect=f"{t['next']} push button")
        self.must_hear("Space (Next)", "space", expect=t["end"])
        self.close_box(f"{t['next']} push button")
        self.leave_window()

    # --- About, Help, Exit ------------------------------------------------------------
    def about_help_exit(self):
        t = self.t
        self.log.append("== About, Help, Exit")
        self.menu("about", 4)
        self.must_hear("Return", "Return")
        self.tab_to(t["ok"])
        link = self.must_hear("Tab", "Tab")
        link += " " + self.must_hear("Tab", "Tab")
        if "http" not in link:
            raise WalkFailed(f"About's link was not heard: {link!r}")
        self.tab_to(t["ok"])
        self.must_hear("Space (OK)", "space")
        self.menu("help", 0)
        self.must_hear("Return", "Return")
        link = self.must_hear("Tab", "Tab")
        if "http" not in link:
            link = self.must_hear("Tab", "Tab")
        if "http" not in link:
            raise WalkFailed(f"Help's link was not heard: {link!r}")
        self.leave_window()
        self.menu("exit", 5)
        self.s.key("Return")
        try:
            self.s.app.wait(10)
        except subprocess.TimeoutExpired:
            raise WalkFailed("Exit did not end the program") from None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--display", type=int, help="the X display to start (default: a free one)")
    parser.add_argument("--languages", default="en", help="en, es, fr, comma-separated")
    parser.add_argument("--walks", default="selftest,learn2,learn1,info")
    parser.add_argument("--keep", help="a folder for Orca's logs and the transcripts")
    parser.add_argument("--timing", help="a file for the delays from Next to the first word")
    args = parser.parse_args()
    folder = os.path.dirname(os.path.abspath(args.program))
    transcript, failed = [], None
    delays = []
    for language in args.languages.split(","):
        data = read_data_set(reader_beside(args.program),
                             folder if language == "en" else os.path.join(folder, language))
        session = Session(args.display, args.program, language, keep=args.keep)
        try:
            session.start()
            session.start_program()
            walk = Walk(session, data, TEXTS[language], transcript)
            transcript.append(f"=== {language}")
            for name in args.walks.split(","):
                {"selftest": walk.self_test, "learn2": walk.learn2, "learn1": walk.learn1,
                 "info": walk.about_help_exit}[name]()
            delays += walk.next_delays
        except (WalkFailed, SessionFailed) as problem:
            failed = f"{language}: {problem}"
            break
        finally:
            session.stop()
    if args.timing and delays:
        with open(args.timing, "w") as f:
            f.write("\n".join(f"{d:.3f}" for d in delays) + "\n")
    return report(transcript, failed, args.keep)


def report(transcript, failed, keep, name="transcript.txt"):
    """Prints the transcript (and keeps it in the folder keep); the exit status."""
    print("\n".join(transcript))
    if keep:
        os.makedirs(keep, exist_ok=True)
        with open(os.path.join(keep, name), "w", encoding="utf-8") as f:
            f.write("\n".join(transcript) + "\n")
    if failed:
        print(f"FAIL: {failed}", file=sys.stderr)
        return 1
    print("walk complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
