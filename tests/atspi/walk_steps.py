"""The steps of a walk through the program over the AT-SPI bus: keys pressed
with xdotool, and what the screen reader (screen_reader.py) hears of them."""

import os
import re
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

# A kanji, or a full-width digit or Latin letter.
NOT_KANA = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\u3005\u3006\u30f5\u30f6"
                      "\uff10-\uff19\uff21-\uff3a\uff41-\uff5a]")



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


def kana_everywhere(acc, where, depth=0):
    """Every name and description below `acc` (and its own) is kana and ASCII digits."""
    if depth > 14 or acc is None:
        return 0
    role, name, description = describe(acc)
    seen = 1
    for text, what in ((name, "called"), (description, "described as")):
        expect(not NOT_KANA.search(text), "%s: a %s is %s %r" % (where, role, what, text))
    try:
        children = list(acc)
    except Exception:
        return seen
    for child in children:
        seen += kana_everywhere(child, where, depth + 1)
    return seen


def press(acc):
    """Presses a button by its own action, as a screen reader's command does."""
    action = acc.queryAction()
    action.doAction(0)


def frames(app):
    """The program's open windows, by name."""
    found = {}
    for child in app:
        if child is not None:
            role, name, _ = describe(child)
            if role in ("frame", "dialog"):
                found[name] = child
    return found


def buttons(acc):
    found = []

    def walk(a, depth):
        if depth > 10:
            return
        for child in a:
            if child is None:
                continue
            if describe(child)[0] == "push button":
                found.append(child)
            walk(child, depth + 1)
    walk(acc, 0)
    return found


def named(acc, name):
    for b in buttons(acc):
        if describe(b)[1] == name:
            return b
    return None


def new_window(app, before, what):
    """The window that opens after `before` were open: waits for it."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        pump(0.1)
        events.clear()
        now = frames(app)
        fresh = [w for n, w in now.items() if n not in before]
        if fresh:
            return fresh[0]
    fail("waited %gs for %s" % (WAIT, what))


def visit(app, window, where):
    """Reads a window through: as opened, and for a drill after Start and Grade."""
    seen = kana_everywhere(window, where)
    start = named(window, "スタート")
    grade = named(window, "さいてん")
    if start is not None and grade is not None:
        press(start)
        pump(0.5)
        seen += kana_everywhere(window, where + " after Start")
        press(grade)
        pump(0.5)
        seen += kana_everywhere(window, where + " after Grade")
    return seen


def every_window(app, menu):
    """Opens every window the menu pages open, reads it through, closes it."""
    seen = 0
    pages = [menu]
    visited = set()
    while pages:
        page = pages.pop(0)
        page_name = describe(page)[1]
        visited.add(page_name)
        for button in buttons(page):
            _, caption, _ = describe(button)
            # The print button would print, やめる would end the program.
            if caption in ("いんさつ", "やめる"):
                continue
            before = frames(app)
            press(button)
            window = new_window(app, before, "the window of %s" % caption) if caption not in ("もどる",) else None
            if window is None:
                continue
            role, name, _ = describe(window)
            if name.endswith("2ページめ") and name not in visited:
                pages.append(window)  # the second menu page: its own buttons too
                seen += kana_everywhere(window, name)
                continue
            seen += visit(app, window, name)
            closing = named(window, "おわり") or named(window, "やめる") or named(window, "とじる")
            expect(closing is not None, "%s can be closed by a button" % name)
            if closing is not None:
                press(closing)
                pump(0.5)
    return seen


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


