// The whitespace rules of what a screen reader is told, held to the toolkit's
// own: the sheet is plain C++, and the window's texts are cut by QString.
#include "sheet/spoken_text.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace sansu::test {
namespace {

std::u16string U16(const QString& s) { return s.toStdU16String(); }

// Every UTF-16 unit, the unpaired surrogates too.
TEST(SpokenText, WhitespaceIsWhatTheToolkitCountsAsSpaceForEveryCharacter)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        ASSERT_EQ(IsSpace(static_cast<char16_t>(c)), QChar(static_cast<char16_t>(c)).isSpace())
            << std::hex << static_cast<unsigned>(c);
}

// Blanks of every kind at the ends and inside, around kana, kanji and
// digits, the words of a word problem as its table gives them.
TEST(SpokenText, TrimmedAndSimplifiedCutWhitespaceAsTheToolkitDoes)
{
    const QString texts[] = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("\t\n\r\v\f"),
        QStringLiteral("せいかい"),
        QStringLiteral("  3 かける  4 は しかく  "),
        QStringLiteral("\u3000りんごが\u3000\u3000３こ\u3000"),
        QStringLiteral("1ふくろ\n3こ いりの\u00a0あめが\u2003\u2009 5ふくろ\u205f\u202f あります。"),
        QStringLiteral("\u1680Ａ=\u2028 3\u2029、 Ｂ= 4\u0085"),
        QStringLiteral("7ぶんのしかく"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(Trimmed(U16(text)), U16(text.trimmed())) << text.toStdString();
        EXPECT_EQ(Simplified(U16(text)), U16(text.simplified())) << text.toStdString();
    }
}

} // namespace
} // namespace sansu::test
