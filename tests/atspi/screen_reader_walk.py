#!/usr/bin/python3
"""What a screen reader hears of the real program, over the real AT-SPI bus.

Runs inside an X display and a D-Bus session of its own (run_screen_reader_walk.sh
makes both). Starts the accessibility bus, then the program with Qt's AT-SPI
bridge on, and drives it with real key events (xdotool) from the splash
through the sign-in and the first menu page into Form3: a level chosen with
the arrow keys, Start, one answer right and the rest left empty, Grade, End;
then every window the menu pages open, each drill started and graded, by the
buttons' own actions; やめる. At each step it reads through AT-SPI what Orca
would speak: the window that opens, the focused control's role, name and
description, and the score announced by Grade. Everything a window gives a
screen reader is kana and ASCII digits: a Japanese voice says "Chinese letter"
for a kanji and passes over a full-width digit.

    screen_reader_walk.py PROGRAM

The sign-in password typed is the empty one, or SANSU_TEST_LOGIN_PASSWORD
when the build was given the hash of another.

Exits 0 when every check holds; prints what was spoken either way.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT = float(os.environ.get("SANSU_ATSPI_WAIT", "30"))  # seconds for any one thing to happen
spoken = []  # what a screen reader would say, in order
events = []  # (kind, accessible, detail) as they arrive
focused = [None]  # the control that has the focus, as the last focus event said


def say(line):
    spoken.append(line)
    print("SPEAK:", line, flush=True)


def describe(acc):
    try:
        return acc.getRoleName(), acc.name or "", acc.description or ""
    except Exception:  # the object went away
        return "?", "", ""


def on_event(event):
    kind = event.type
    if kind.startswith("object:state-changed:focused") and event.detail1 == 1:
        events.append(("focus", event.source, None))
    elif kind.startswith("object:state-changed:showing") and event.detail1 == 1:
        events.append(("shown", event.source, None))
    elif kind.startswith("window:activate"):
        events.append(("window", event.source, None))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(kind, check, what, or_none=False):
    """Waits for an event of `kind` whose accessible passes `check`; fails after
    WAIT seconds, or gives None then when `or_none`."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        while events:
            got, acc, _ = events.pop(0)
            if got != kind:
                continue
            role, name, description = describe(acc)
            if kind == "focus":
                focused[0] = acc
                say(" ".join(p for p in (name, role, description) if p))
            elif kind == "window":
                say("%s %s" % (name, role))
            elif kind == "shown" and role == "notification":
                say("%s %s" % (role, name))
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


program = None


def finish(status):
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


def main():
    global program
    path = sys.argv[1]
    password = os.environ.get("SANSU_TEST_LOGIN_PASSWORD", "")

    for kind in ("object:state-changed:focused", "object:state-changed:showing", "window:activate"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The splash is a frame named by its caption; Enter is its click. Once in
    # a while nothing at all is heard of a freshly started program (most
    # likely the toolkit joined the accessibility bus, which it does as the
    # program starts, too late for the splash's activation to be passed on).
    # This walk, which begins at the splash, then starts the program once
    # more; a program that never shows its splash still fails.
    splash = None
    for attempt in (1, 2):
        program = subprocess.Popen([path], env=env)
        splash = wait_for("window", lambda r, n, d: r == "frame" and n != "", "the splash", or_none=attempt == 1)
        if splash is not None:
            break
        print("nothing heard of the program's splash in %gs: starting it once more" % WAIT, flush=True)
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        events.clear()
    kana_everywhere(splash, "the splash")
    key("Return")
    login = wait_for("window", lambda r, n, d: r == "dialog", "the sign-in dialog")
    kana_everywhere(login, "the sign-in")
    expect(describe(login)[1] == "ﾛｸﾞｵﾝ", "the sign-in dialog is named ﾛｸﾞｵﾝ")
    wait_for("focus", lambda r, n, d: r == "text", "the user name box")
    key("Tab")
    wait_for("focus", lambda r, n, d: r in ("text", "password text"), "the password box")
    type_text(password)
    key("Return")

    # The first menu page: each topic button is named by its topic.
    # The first menu page, named by its caption as read: ６年生 の 算数.
    menu = wait_for("window", lambda r, n, d: "さんすう" in n, "the first menu page")
    expect(describe(menu)[0] == "frame", "the menu page is a frame")
    kana_everywhere(menu, "the first menu page")
    topic = tab_to("ばいすう、やくすう")
    expect(describe(topic)[0] == "push button", "the topic is a push button")
    expect("ばいすう" in describe(topic)[2], "the topic button describes its topic")
    key("Return")

    form3 = wait_for("window", lambda r, n, d: "こうばいすう、こうやくすう" in n, "Form3")
    expect(describe(form3)[0] == "frame", "Form3 is a frame")
    wait_for("focus", lambda r, n, d: n == "スタート", "Start to have the focus")

    # A level with the arrow keys, then Start.
    key("Tab")
    wait_for("focus", lambda r, n, d: r == "radio button" and n == "レベル1", "the level")
    key("Down")
    level = wait_for("focus", lambda r, n, d: n == "レベル2", "level 2")
    expect(level.getState().contains(pyatspi.STATE_CHECKED), "the arrow checks level 2")
    key("shift+Tab")
    wait_for("focus", lambda r, n, d: n == "スタート", "back on Start")
    key("Return")

    # The first problem is read as a sentence; its answer is three times its number.
    first = wait_for("focus", lambda r, n, d: r == "text", "the first answer box")
    role, name, description = describe(first)
    expect(name == "もんだい1", "the first box is もんだい1, not %r" % name)
    asked = re.match(r"(\d+) の ばいすうで、 ちいさい ほうから 3ばんめ$", description)
    expect(asked is not None, "もんだい1 reads its problem: %r" % description)
    if asked:
        type_text(str(3 * int(asked.group(1))))

    # Tab from the last answer reaches Grade before End and Start; Enter presses it.
    tab_to("さいてん", limit=40)
    key("Return")

    # The pupil is taken to the first wrong answer, which says what is right;
    # then the score is announced.
    wrong = wait_for("focus", lambda r, n, d: r == "text", "the first wrong answer")
    role, name, description = describe(wrong)
    expect(name == "もんだい2", "Grade takes the pupil to もんだい2, not %r" % name)
    correction = find(form3, lambda r, n, d: d == "もんだい2 の こたえ")
    expect(correction is not None, "a red label is もんだい2's correction")
    if correction is not None:
        answer = describe(correction)[1]
        expect(description.startswith("まちがい。 こたえは %s" % answer),
               "もんだい2 says it is wrong and that the answer is %s: %r" % (answer, description))
    right = find(form3, lambda r, n, d: n == "もんだい1")
    expect(right is not None and describe(right)[2].startswith("せいかい"), "もんだい1 says it is right")
    announced = wait_for("shown", lambda r, n, d: r == "notification", "the score to be announced")
    expect(describe(announced)[1] == "5てん、100てん ちゅう",
           "Grade announces the score: %r" % describe(announced)[1])

    # End goes back to the menu page.
    tab_to("おわり")
    key("Return")
    menu = wait_for("window", lambda r, n, d: "さんすう" in n, "the menu page again")

    # Every window, read through over the bus.
    app = menu.getApplication()
    seen = every_window(app, menu)
    expect(seen > 500, "every window was read (%d names and descriptions)" % seen)
    print("read %d controls of every window" % seen, flush=True)

    # Back on the first menu page with the keyboard: やめる ends the program.
    subprocess.run(["xdotool", "search", "--name", "算数", "windowfocus", "--sync"], check=False)
    settle()
    tab_to("やめる")
    # Enter is let go only once the program has ended. The toolkit's
    # accessibility bridge holds each key event until the screen reader's
    # registry has answered for it, and never frees one it still holds when
    # the program ends: a release that came after the press that ends the
    # program would be reported as a leak or not by the timing of the
    # answers. Every key event the program gets is answered before it ends.
    subprocess.run(["xdotool", "keydown", "--clearmodifiers", "Return"], check=True)
    try:
        status = program.wait(WAIT)
    except subprocess.TimeoutExpired:
        fail("the program did not end")
    finally:
        subprocess.run(["xdotool", "keyup", "Return"], check=False)
    expect(status == 0, "the program ends normally (status %d)" % status)
    finish(1 if failures else 0)


if __name__ == "__main__":
    main()
