#!/usr/bin/python3
"""What a screen reader hears of the teacher's window, over the real AT-SPI bus.

Runs as screen_reader_walk.py does (run_screen_reader_walk.sh PROGRAM
teacher_walk.py HASH_TOOL): the program with a teacher's password of the
walk's own (its hash made by HASH_TOOL, in a settings folder of the walk's
own), then with real key events from the splash and the sign-in to the
first menu page's せんせい, the password dialog, the teacher's window and
a Tab round of its controls, each named, and とじる.

    teacher_walk.py PROGRAM HASH_TOOL
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import walk_steps as w  # noqa: E402

TEACHER_PASSWORD = "sensei-walk"


def teacher_frames():
    """The program's frames named せんせい that are showing."""
    shown = []
    desktop = w.pyatspi.Registry.getDesktop(0)
    for app in desktop:
        for frame in app or []:
            try:
                if frame.name == "せんせい" and frame.getState().contains(w.pyatspi.STATE_SHOWING):
                    shown.append(frame)
            except Exception:  # gone meanwhile
                pass
    return shown


def main():
    path, hash_tool = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="sansu-teacher-walk-")
    made = subprocess.run([hash_tool], input=TEACHER_PASSWORD.encode(), capture_output=True, check=True)
    config = os.path.join(folder, "config")
    os.makedirs(config)
    with open(os.path.join(config, "sansu6.conf"), "w", encoding="utf-8") as f:
        f.write("[teacher]\npassword_hash=%s\n" % made.stdout.decode().strip())
    w.reader.listen()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=config, XDG_CONFIG_DIRS=os.path.join(folder, "none"),
               XDG_DATA_HOME=os.path.join(folder, "data"))
    env.pop("SANSU_RECORDS_DATABASE", None)
    env.pop("SANSU_TEACHER_DATABASE", None)
    splash = None
    for attempt in (1, 2):
        w.Program.process = subprocess.Popen([path], env=env)
        splash = w.wait_for("window", lambda r, n, d: r == "frame" and n != "", "the splash", or_none=attempt == 1)
        if splash is not None:
            break
        w.Program.process.terminate()
        w.Program.process.wait(10)
        w.events.clear()
    w.key("Return")
    w.wait_for("window", lambda r, n, d: r == "dialog", "the sign-in dialog")
    w.wait_for("focus", lambda r, n, d: r == "text", "the user name box")
    w.type_text("たろう")
    w.key("Tab")
    w.wait_for("focus", lambda r, n, d: r in ("text", "password text"), "the password box")
    w.type_text(os.environ.get("SANSU_TEST_LOGIN_PASSWORD", ""))
    w.key("Return")
    w.wait_for("window", lambda r, n, d: "さんすう" in n, "the first menu page")

    teacher = w.tab_to("せんせい")
    w.expect(w.describe(teacher)[0] == "push button", "せんせい is a push button")
    w.key("Return")
    dialog = w.wait_for("window", lambda r, n, d: r == "dialog" and n == "せんせい", "the password dialog")
    field = w.wait_for("focus", lambda r, n, d: r in ("text", "password text"), "the teacher's password box")
    w.expect(w.describe(field)[1] == "せんせいの パスワード", "the box is named: %r" % (w.describe(field)[1],))
    w.type_text(TEACHER_PASSWORD)
    w.key("Return")
    window = w.wait_for("window", lambda r, n, d: r == "frame" and n == "せんせい", "the teacher's window")
    w.expect(dialog is not None and window is not None, "the dialog gives way to the window")
    w.expect(len(teacher_frames()) == 1, "one teacher's window shows")
    w.kana_everywhere(window, "the teacher's window")

    # A round of Tab: every control it reaches has a name.
    heard = []
    for _ in range(24):
        w.key("Tab")
        acc = w.wait_for("focus", lambda r, n, d: True, "the focus to move")
        role, name, description = w.describe(acc)
        w.expect(name != "", "a %s of the teacher's window has no name" % role)
        # A list is named by what is chosen in it; its description says which list.
        heard.append(description if role == "combo box" else name)
        if name == "とじる":
            break
    for wanted in ("きかん", "ならびかた", "クラスの きろく", "プリントの ドリル", "CSVに かきだす", "とじる"):
        w.expect(wanted in heard, "Tab reaches %s (heard %r)" % (wanted, heard))
    # とじる closes it (the focus taken in as it is now).
    w.tab_to("とじる")
    w.key("Return")
    w.pump(2)
    w.expect(not teacher_frames(), "とじる closes the teacher's window")
    w.finish(1 if w.failures else 0)


if __name__ == "__main__":
    main()
