"""The second menu page's drills, walked with the keyboard as a blind pupil
does: what a screen reader hears as each question is asked and each sheet
graded. Starts on the first menu page and ends on the second."""

import re

from walk_steps import describe, expect, fail, focused, key, settle, tab_to, type_text, wait_for

# A drill's menu button and window are known by words that stay in their
# names whether these are read from kanji or from kana.
STORY = "タマちゃん"


def is_hundred_squares(name):
    return "ゲーム" in name


def is_board(name):
    return ("応用" in name or "おうよう" in name) and STORY not in name


def tab_until(check, what, limit=40, back=False):
    """Presses Tab (Shift+Tab with `back`) until the focused control's name passes `check`."""
    for _ in range(limit):
        settle()
        if focused[0] is not None and check(describe(focused[0])[1]):
            return focused[0]
        key("shift+Tab" if back else "Tab")
        wait_for("focus", lambda r, n, d: True, "the focus to move")
    fail("never reached %s" % what)


def open_drill(is_it, what):
    tab_until(is_it, what)
    key("Return")
    window = wait_for("window", lambda r, n, d: r == "frame" and is_it(n), what)
    wait_for("focus", lambda r, n, d: n == "スタート", "Start to have the focus in %s" % what)
    return window


def announced(check, what):
    return describe(wait_for("shown", lambda r, n, d: r == "notification" and check(n), what))[1]


def grade_from_first_box(what):
    """From the first box, Shift+Tab back past the frame's controls to Grade, and Enter."""
    tab_until(lambda n: n == "さいてん", "さいてん in %s" % what, back=True)
    key("Return")
    score = announced(lambda n: re.search(r"\d+\s*てん", n) is not None, "the score of %s" % what)
    expect(score != "", "Grade in %s announces the score: %r" % (what, score))


def back_to_menu():
    tab_until(lambda n: n in ("おわり", "やめる"), "End", back=True)
    key("Return")
    wait_for("window", lambda r, n, d: r == "frame", "the second menu page")


def walk_story():
    open_drill(lambda n: STORY in n, "Form13")
    key("Return")
    box = wait_for("focus", lambda r, n, d: r == "text", "the story's answer box")
    question = describe(box)[2]
    expect(question != "", "Start asks the first question: %r" % question)
    for q in range(1, 6):
        # Enter in the box presses Grade: the verdict is announced with the score.
        type_text("1")
        key("Return")
        verdict = announced(lambda n: "てん" in n, "question %d's verdict" % q)
        expect(re.match(r"(せいかい|まちがい)", verdict) is not None,
               "Grade says question %d is right or wrong, with the score: %r" % (q, verdict))
        # Enter again presses Next: the next question, or the end of the run, is announced.
        key("Return")
        said = announced(lambda n: "てん" not in n, "what comes after question %d" % q)
        if q < 5:
            expect(said not in ("", question), "Next asks question %d: %r" % (q + 1, said))
            question = said
        else:
            expect("スタート" in said, "after the fifth question the run's end is announced: %r" % said)
    back_to_menu()


def walk_hundred_squares():
    open_drill(is_hundred_squares, "Form15")
    key("Return")
    wait_for("focus", lambda r, n, d: r == "text", "the first box of Form15")
    grade_from_first_box("Form15")
    back_to_menu()


def walk_board():
    open_drill(is_board, "Form16")
    # Started from the keyboard, the board poses the box the keyboard lands in.
    key("Return")
    first = wait_for("focus", lambda r, n, d: r == "text", "the first box of Form16")
    posed = describe(first)[2]
    expect(posed != "", "a Start from the keyboard poses the first box: %r" % posed)
    # Tab poses every box it reaches, and then comes to Grade, which marks
    # every box that asked its question: the score is heard all the same.
    tab_until(lambda n: n == "さいてん", "さいてん in Form16", limit=110)
    key("Return")
    announced(lambda n: re.search(r"\d+\s*てん", n) is not None, "the score of Form16")
    back_to_menu()


def walk_second_page():
    tab_to("つぎへ")
    key("Return")
    wait_for("window", lambda r, n, d: r == "frame" and (n == "Form2" or n.endswith("2ページめ")), "the second menu page")
    walk_story()
    walk_hundred_squares()
    walk_board()
