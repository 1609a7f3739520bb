"""The steps of a walk through the program over the AT-SPI bus: keys pressed
with xdotool, and what the screen reader (screen_reader.py) hears of them."""

import os
import subprocess
import sys
import time

from screen_reader import ScreenReader, describe  # noqa: E402
import pyatspi  # noqa: E402

WAIT = float(os.environ.get("SANSU_ATSPI_WAIT", "30"))  # seconds for any one thing to happen
spoken = []  # what a screen reader would say, in order
focused = [None]  # the control that has the focus, as the last focus heard said


def say(line):
    spoken.append(line)
    print("SPEAK:", line, flush=True)


reader = ScreenReader(say)
events = reader.heard


def pump(seconds):
    reader.pump(seconds)


def wait_for(kind, check, what, or_none=False):
    """Waits until the screen reader hears a `kind` whose accessible passes
    `check`; fails after WAIT seconds, or gives None then when `or_none`."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        while events:
            got, acc, (role, name, description) = events.pop(0)
            if got != kind:
                continue
            if kind == "focus":
                focused[0] = acc
            if check(role, name, description):
                return acc
        pump(0.05)
    if or_none:
        return None
    fail("waited %gs for %s" % (WAIT, what))


failures = []


def fail(message):
    print("FAIL:", message, flush=True)
    finish(1)


def expect(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


def type_text(text):
    if text:
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


class Program:
    process = None  # the program under test, once started


def finish(status):
    program = Program.process
    if program and program.poll() is None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    log = os.environ.get("SANSU_SPOKEN_LOG")
    if log:
        with open(log, "w", encoding="utf-8") as f:
            f.write("\n".join(spoken) + "\n")
    sys.exit(status)


def find(acc, check, depth=0):
    """The first accessible below `acc` that passes `check`."""
    if depth > 12:
        return None
    for child in acc:
        if child is None:
            continue
        role, name, description = describe(child)
        if check(role, name, description):
            return child
        found = find(child, check, depth + 1)
        if found:
            return found
    return None


def settle():
    """Takes in the events that are on their way, so that the focus is the latest."""
    pump(0.3)
    while events:
        kind, acc, _ = events[0]
        wait_for(kind, lambda r, n, d: True, kind)


def tab_to(name, limit=60):
    """Presses Tab until the control called `name` has the focus."""
    for _ in range(limit):
        settle()
        if focused[0] is not None and describe(focused[0])[1] == name:
            return focused[0]
        key("Tab")
        wait_for("focus", lambda r, n, d: True, "the focus to move")
    fail("Tab never reached %s" % name)


