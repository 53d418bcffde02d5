#!/usr/bin/env python3
"""Starts Debian's Orca for one test run, its speech written to a log as it is spoken.

    orca_launch.py PREFS_DIR LOG_FILE

Runs /usr/bin/orca in this process with two things changed, both for running beside
other people's sessions on one machine:

- Orca refuses to start while any process of the user is named "orca" (and with
  --replace it kills them all). This one neither looks nor takes that name, so it
  starts whatever else runs, and nobody's Orca sees it.
- Its debug log is written line by line (Orca's own --debug-file is block-buffered, so
  it could only be read once Orca has ended), so a walk can listen as it goes.

Every utterance is in the log as "SPEECH OUTPUT: '...'", with a time stamp, whether or
not a speech synthesizer is reachable.
"""
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    prefs, log = sys.argv[1], sys.argv[2]
    launcher = "/usr/bin/orca"
    with open(launcher, encoding="utf-8") as f:
        source = f.read()
    scope = {"__name__": "orca_launcher", "__file__": launcher}
    sys.argv = [launcher, "--user-prefs", prefs]
    exec(compile(source, launcher, "exec"), scope)  # defines main() and its helpers

    scope["otherOrcas"] = lambda: []
    scope["setProcessName"] = lambda name: None

    from orca import debug

    out = open(log, "w", buffering=1, encoding="utf-8")
    # Orca 43 names these in camel case, later versions in snake case.
    for level, events, target in (("debugLevel", "eventDebugLevel", "debugFile"),
                                  ("debug_level", "event_debug_level", "debug_file")):
        if hasattr(debug, level):
            setattr(debug, level, debug.LEVEL_INFO)
            setattr(debug, events, debug.LEVEL_OFF)
            setattr(debug, target, out)
            break
    else:
        print("this Orca keeps its debug settings under other names", file=sys.stderr)
        return 2
    return scope["main"]()


if __name__ == "__main__":
    sys.exit(main())
