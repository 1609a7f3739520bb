#!/usr/bin/python3
"""What a screen reader hears of the real program, over the real AT-SPI bus.

Runs inside an X display and a D-Bus session of its own (run_screen_reader_walk.sh
makes both). Starts the accessibility bus, then the program with Qt's AT-SPI
bridge on, and drives it with real key events (xdotool) from the splash
through the sign-in and the first menu page into Form3: a level chosen with
the arrow keys, Start, one answer right and the rest left empty, Grade, End;
then every window the menu pages open, each drill started and graded, by the
buttons' own actions; then on the second page, with the keyboard, through
the story's five questions (Form13), a hundred-square board graded (Form15)
and the board of word problems started from the keyboard and graded
(Form16); やめる. At each step it hears what Orca 43 would speak
(screen_reader.py keeps Orca's rules): the window that opens, the focused
control's role, name and description, and what is announced (the score, the
story's questions and verdicts). Everything a window gives a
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

from second_page_walk import walk_second_page  # noqa: E402
import pyatspi  # noqa: E402
from walk_steps import (WAIT, Program, describe, events, every_window, expect, fail, failures, find,  # noqa: E402
                        finish, kana_everywhere, key, reader, settle, spoken, tab_to, type_text, wait_for)


def main():
    path = sys.argv[1]
    password = os.environ.get("SANSU_TEST_LOGIN_PASSWORD", "")

    reader.listen()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The splash is a frame named by its caption; Enter is its click. Once in
    # a while nothing at all is heard of a freshly started program (most
    # likely the toolkit joined the accessibility bus, which it does as the
    # program starts, too late for the splash's activation to be passed on).
    # This walk, which begins at the splash, then starts the program once
    # more; a program that never shows its splash still fails.
    splash = None
    for attempt in (1, 2):
        program = Program.process = subprocess.Popen([path], env=env)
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

    # Back on the first menu page with the keyboard; the second page's
    # drills as a blind pupil meets them: the story, the hundred squares,
    # the board. やめる on the second page ends the program.
    subprocess.run(["xdotool", "search", "--name", "算数", "windowfocus", "--sync"], check=False)
    settle()
    walk_second_page()
    expect(not any(line.strip() == "notification" for line in spoken),
           "no notification with nothing to say is spoken (as a drill opens, its empty score box)")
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
