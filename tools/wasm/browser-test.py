#!/usr/bin/env python3
"""Tries Vexora's browser build in Debian's chromium and firefox-esr, headless, as a
learner would.

    browser-test.py --site SITE --data DATA --dataset READER --out OUT [--no-firefox]
                    [--network-only]

Serves the page from 127.0.0.1 (servers of its own, stopped at the end) and opens it in
the browsers, which click with the mouse where the windows are and read what they show
through the program's read-only list of shown widgets (page.py). In order:

- The page on a poor network (network_scenarios.py): progress on slow links, each broken
  download told with "Try again", the offline copy checked, in Chromium and Firefox.
- Offline and installable: the page with its server stopped, only the service worker
  answering; the timings of a first, a second and a same-tab visit (scenarios.py).
- Per language (scenarios.py): the frame shows, Self Test opens from the menu, Start,
  Next, a right and a wrong answer give the program's "             Correct" and "Try
  Again" (the translations in Spanish), in Chromium from the browser's languages and
  from the address, and in Firefox. In English it also visits every window (Help, Learn
  1, Learn 2, About with System Info) and ends with Exit; taps take a Self Test
  question; the keyboard (Alt and the arrows in the menu bar, Tab, Space, Enter) takes
  one too, and a box leaves the window as it was until OK. The page is also shown at a
  Chromebook's 1366x768, a tablet's 1024x768 and 768x1024 and must fit. Each Chromium
  visit ends with the privacy audit (privacy.py).
- In every language of cmake/DataSet.cmake, the whole Self Test through the browser's
  accessibility tree alone, as a screen reader would (reader_scenario.py), the right
  answers found from the data set's descriptions.

The country lists and descriptions are read by the program's own reader, READER
(vexora_dataset of the build, run in Node), through tools/vexora_data.py.

Screenshots of each step go into --out; timings into --out/timings.json (timings.py).
Exits non-zero on the first thing not as expected.

The browsers are driven by devtools.py (Chromium) and marionette.py (Firefox); what
they share is in harness.py. Python 3 with Debian's python3-websocket; the browsers
from Debian.
"""
import argparse
import os
import sys

import network_scenarios
import scenarios
import timings as timing
from harness import Failure
from servers import SiteServer

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools"))
import vexora_data  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--data", required=True, help="the source data folder")
    parser.add_argument("--dataset", required=True,
                        help="the build's vexora_dataset, the program's reader of a data folder")
    parser.add_argument("--out", required=True)
    parser.add_argument("--no-firefox", action="store_true", help="Chromium only")
    parser.add_argument("--network-only", action="store_true",
                        help="only the page on a poor network (network_scenarios.py)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    # The languages as cmake/DataSet.cmake lists them, English first, each with its
    # data set and its translations.
    languages = vexora_data.languages(TOP)
    folders = {code: vexora_data.language_folder(args.data, code, languages)
               for code in languages}
    data_sets = {code: vexora_data.read_data_set(args.dataset, folder)
                 for code, folder in folders.items()}
    names = {code: data_set.names for code, data_set in data_sets.items()}
    tables = {code: {} if code == languages[0] else vexora_data.translations(
        os.path.join(TOP, "translations", f"vexora_{code}.ts")) for code in languages}

    def tr(code):
        return lambda text, table=tables[code]: table.get(text, text)

    server = SiteServer(args.site)
    args.port = server.port
    timings = {"sizes": timing.download_sizes(args.site)}
    args.site = os.path.abspath(args.site)
    try:
        # Progress, faults and a retry, the offline copy checked, slow links.
        network_scenarios.run_all(args, timings)
        if args.network_only:
            return 0
        # Offline and installable, and the two visits' timings.
        scenarios.offline(args, names["en"], tr("en"), timings)
        # English from the browser's languages, every window visited.
        scenarios.run_chromium(args, "en", "en-US,en", "", names["en"], tr("en"), timings,
                               True)
        # Spanish from the browser's languages.
        scenarios.run_chromium(args, "es", "es-MX,es", "", names["es"], tr("es"), timings,
                               False)
        # Spanish from the address, in a browser set to English.
        scenarios.run_chromium(args, "es-lang", "en-US,en", "?lang=es", names["es"],
                               tr("es"), timings, False)
        # Firefox: the same path by mouse, in English and Spanish.
        if not args.no_firefox:
            scenarios.run_firefox(args, "en", "en-US, en", "", names["en"], tr("en"),
                                  timings)
            scenarios.run_firefox(args, "es", "es-MX, es", "", names["es"], tr("es"),
                                  timings)
        # By screen reader, in each language.
        for code, data_set in data_sets.items():
            scenarios.run_chromium(args, f"reader-{code}", "en-US,en", f"?lang={code}",
                                   data_set.names, tr(code), timings, False,
                                   descriptions=data_set.descriptions)
    except Failure as e:
        print(f"browser test: FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        server.stop()
        timing.write(args.out, timings)
    return 0


if __name__ == "__main__":
    sys.exit(main())
