"""What every part of the browser test shares: its one kind of failure, its time limits,
its one wait-until loop, and the end of a browser it started."""
import shutil
import subprocess
import time

STEP_TIMEOUT = 60  # seconds for anything to appear
LOAD_TIMEOUT = 180  # a loaded machine compiles 10+ MB of WebAssembly slowly


class Failure(Exception):
    """Something not as expected; the test stops with it."""


def wait_until(what, probe, timeout, interval=0.05):
    """Calls probe until it gives something true, and returns that. Past `timeout`
    seconds, fails with `what`: a text, or a function that gives one then (to say what
    was found instead). probe may raise Failure itself to give up sooner."""
    deadline = time.time() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.time() > deadline:
            raise Failure(what() if callable(what) else what)
        time.sleep(interval)


def end_browser(browser):
    """Waits for a browser that was told to go, kills it if it will not, and removes its
    profile."""
    proc = getattr(browser, "proc", None)
    if proc and proc.poll() is None:
        try:
            proc.wait(20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    shutil.rmtree(browser.profile, ignore_errors=True)
