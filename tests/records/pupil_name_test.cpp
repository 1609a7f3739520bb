// The name a pupil types at sign-in, as it is kept and compared: what shows
// nothing is left out, so that no name turns a heading round, looks like
// another pupil's, or sends escape sequences to a teacher's terminal.
#include "records/pupil_name.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

struct Typed {
    const char* what;
    QString typed;
    // Still as typed in width: half-width ﾀﾛｳ stays half-width here, while the key folds it to
    // タロウ.
    QString kept; // the name kept (PupilName)
    QString key;  // the name compared (PupilKey)
};

// Only the characters that show nothing go, not the text around them: the terminal sequence loses
// its ESC and BEL but keeps "[2J]0;x". The literal after \x7f is split because a hex escape would
// otherwise take in the following "d". The NUL and the lone surrogate are joined on as single
// QChars.
const Typed kNames[] = {
    {"a plain name", QStringLiteral("たろう"), QStringLiteral("たろう"), QStringLiteral("たろう")},
    {"a right-to-left override, which turns the heading round", QStringLiteral("\u202Eたろう"), QStringLiteral("たろう"),
     QStringLiteral("たろう")},
    {"the isolates and marks of bidirectional text", QStringLiteral("\u2067は\u200Fな\u2069こ\u200E\u061C"),
     QStringLiteral("はなこ"), QStringLiteral("はなこ")},
    {"a zero-width space, which makes a second pupil who looks the same", QStringLiteral("たろ\u200Bう"),
     QStringLiteral("たろう"), QStringLiteral("たろう")},
    {"zero-width joiners and a byte-order mark", QStringLiteral("\uFEFFじ\u200Dろ\u200Cう\u2060"), QStringLiteral("じろう"),
     QStringLiteral("じろう")},
    {"an escape sequence for a terminal", QStringLiteral("\x1b[2J\x1b]0;x\x07ゆき"), QStringLiteral("[2J]0;xゆき"),
     QStringLiteral("[2J]0;xゆき")},
    {"tabs, line breaks, DEL and a C1 control", QStringLiteral("a\tb\nc\x7f" "d\u0085e\r"), QStringLiteral("abcde"),
     QStringLiteral("abcde")},
    {"a NUL", QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c"), QStringLiteral("abc"), QStringLiteral("abc")},
    {"a tag character beyond the first plane", QStringLiteral("た") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("ろう"),
     QStringLiteral("たろう"), QStringLiteral("たろう")},
    {"half a surrogate pair", QStringLiteral("た") + QChar(0xD83D) + QStringLiteral("ろう"), QStringLiteral("たろう"),
     QStringLiteral("たろう")},
    {"blanks left at an end by what is left out", QStringLiteral("\u200B　たろう \u202C"), QStringLiteral("たろう"),
     QStringLiteral("たろう")},
    {"widths folded, blanks trimmed", QStringLiteral("  ﾀﾛｳ　"), QStringLiteral("ﾀﾛｳ"), QStringLiteral("タロウ")},
    {"emoji that show", QStringLiteral("🦊🍙 はなこ"), QStringLiteral("🦊🍙 はなこ"), QStringLiteral("🦊🍙 はなこ")},
    {"nothing but what shows nothing", QStringLiteral("\u200B\u202E\x1b"), QString(), QString()},
};

// The order shows in the row with blanks at an end: a zero-width space stands before the wide
// blank, so trimming first would stop at it and leave that blank in the name.
TEST(PupilName, WhatShowsNothingIsLeftOutBeforeTheNameIsTrimmedComparedAndKept)
{
    for (const Typed& t : kNames) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(PupilName(t.typed), t.kept);
        EXPECT_EQ(PupilKey(t.typed), t.key);
        // Cleaning a cleaned name must change nothing, so a name already kept can go through
        // PupilName again and stay the same pupil's.
        EXPECT_EQ(PupilName(PupilName(t.typed)), PupilName(t.typed)) << "kept once, kept the same";
        // The placeholder is for display only. A name of nothing but invisible characters is still
        // kept and compared as empty, as the last row expects.
        EXPECT_EQ(PupilShown(t.typed), t.kept.isEmpty() ? QStringLiteral("（なまえなし）") : t.kept);
    }
}

} // namespace
} // namespace sansu::test
