// Laying texts out in fixed boxes: where lines break and when the size drops.
#include "frame/fonts.h"
#include "frame/text_fit.h"
#include "support/laid_out_glyphs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace sansu {
namespace {

// Made once the application is up: fonts are looked up in its font database.
QFont title() { return DesignFont(Face::Gothic, 9, true); }

qreal widthOf(const QString& text, const QFont& font = title()) { return QFontMetricsF(font).horizontalAdvance(text); }

// How wide the glyphs of a line are drawn, which may be a little more than
// its advance: the room a box needs for it.
qreal inkWidthOf(const QString& text, const QFont& font = title())
{
    return InkRect({text}, font, QSize(1000, 100), Qt::AlignLeft | Qt::AlignTop).width();
}

struct BreakCase {
    const char16_t* text;
    const char16_t* first; // the first line, the rest follows on the second
};

TEST(TextFit, TwoLineTitlesBreakBetweenPhrasesNotInsideWords)
{
    const BreakCase cases[] = {
        {u"タマちゃんの応用問題", u"タマちゃんの"},
        {u"百ます応用問題", u"百ます"},
        {u"エレベーター  かけ算、わり算", u"エレベーター"},
        {u"85てん／100てん", u"85てん／"},
    };
    for (const BreakCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString first = QString::fromUtf16(c.first);
        const QString rest = text.mid(first.size()).trimmed();
        // Room for the longer of the two lines, but not for the whole text on one line.
        const int width = static_cast<int>(std::ceil(std::max(inkWidthOf(first), inkWidthOf(rest)))) + 1;
        ASSERT_GT(widthOf(text), width) << first.toStdString();
        const TextFit fit = FitText(text, title(), QSize(width, 60));
        EXPECT_TRUE(fit.fits);
        EXPECT_EQ(fit.lines, QStringList({first, rest}));
        EXPECT_EQ(fit.font.pointSizeF(), title().pointSizeF()) << "shrunk although it fits in two lines";
    }
}

TEST(TextFit, AParagraphWrapsAtAnyCharacterButNeverStartsALineWithAClosingMark)
{
    const QString text = QStringLiteral("分数のたし算、ひき算をして約分のをする。応用問題も あります。");
    for (int width = 40; width <= 200; width += 7) {
        const TextFit fit = FitText(text, title(), QSize(width, 400));
        ASSERT_TRUE(fit.fits) << width;
        EXPECT_EQ(fit.lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        for (const QString& line : fit.lines) {
            EXPECT_LE(widthOf(line.trimmed(), fit.font), width) << line.toStdString();
            EXPECT_FALSE(line.startsWith(QStringLiteral("、")) || line.startsWith(QStringLiteral("。")))
                << line.toStdString();
        }
    }
}

// A particle standing alone is never the first thing on a line, and a
// letter, its equals sign and its value are never split: the prompt of the
// hundred-square game and a question of the geometry drill, in their fonts,
// at widths about their boxes' where a line can break between phrases.
TEST(TextFit, NoLineBeginsWithAParticleOrSplitsAnEquation)
{
    const struct {
        QString text;
        QFont font;
    } cases[] = {
        {QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。                  レベル\u3000を えらんで\u3000   つぎに かいし をおしてね"),
         DesignFont(Face::Mincho, 12, true)},
        {QStringLiteral(" 図形－１の直方体の重量をもとめなさい。 材質：鉄  比重 7.85  Ａ = 39 、Ｂ =  39、 C = 54 とします。ヒント！: 直方体の重量 = 直方体の体積ｘ比重 "),
         DesignFont(Face::Gothic, 9.75, true)},
    };
    for (const auto& c : cases) {
        for (int width = 200; width <= 460; width += 4) {
            const TextFit fit = FitText(c.text, c.font, QSize(width, 400));
            ASSERT_TRUE(fit.fits) << width;
            for (const QString& line : fit.lines) {
                const QString trimmed = line.trimmed();
                EXPECT_FALSE(trimmed.startsWith(QStringLiteral("を "))) << width << ": " << line.toStdString();
                EXPECT_FALSE(trimmed.startsWith(u'=') || trimmed.endsWith(u'=')) << width << ": " << line.toStdString();
            }
        }
    }
}

TEST(TextFit, AOneLineBoxShrinksItsTextRatherThanWrapping)
{
    const QString text = QStringLiteral("６年生   公倍数、公約数の計算");
    const qreal full = widthOf(text);
    const int height = 18; // one line only

    const TextFit roomy = FitText(text, title(), QSize(static_cast<int>(inkWidthOf(text)) + 2, height));
    EXPECT_EQ(roomy.font.pointSizeF(), 9.0);
    EXPECT_EQ(roomy.lines.size(), 1);

    const TextFit tight = FitText(text, title(), QSize(static_cast<int>(full * 0.95), height));
    EXPECT_TRUE(tight.fits);
    EXPECT_EQ(tight.lines, QStringList{text});
    EXPECT_LT(tight.font.pointSizeF(), 9.0);
    EXPECT_GE(tight.font.pointSizeF(), SmallestSize(9.0));
    EXPECT_LE(widthOf(text, tight.font), full * 0.95);

    // Below the smallest size it says so instead of drawing illegibly small
    // type: never smaller than a child reads, nor much smaller than designed.
    const TextFit hopeless = FitText(text, title(), QSize(static_cast<int>(full * 0.5), height));
    EXPECT_FALSE(hopeless.fits);
    EXPECT_GE(hopeless.font.pointSizeF(), SmallestSize(9.0) - 1e-9);
    EXPECT_EQ(SmallestSize(9.0), kReadablePoints);
    EXPECT_EQ(SmallestSize(24.0), 24.0 * kSmallestFitShare);
    EXPECT_EQ(SmallestSize(8.0), 8.0);
}

TEST(TextFit, ATextBoxNumberShrinksToTheWidthAndKeepsItsSizeWhenItFits)
{
    const QFont number = DesignFont(Face::Gothic, 12, true);
    const int width = static_cast<int>(widthOf(QStringLiteral("9999"), number)) + 1;
    EXPECT_EQ(FitOneLine(QStringLiteral("9999"), number, width).font.pointSizeF(), 12.0);
    const TextFit five = FitOneLine(QStringLiteral("99351"), number, width);
    EXPECT_TRUE(five.fits);
    EXPECT_LT(five.font.pointSizeF(), 12.0);
    EXPECT_LE(widthOf(QStringLiteral("99351"), five.font), width);
}

// A kept fit is the one measuring gives for the same text, font and room,
// and never one kept for another: each of these differs from the first in
// one thing only, and each is asked twice, the second time from what is kept.
TEST(TextFit, KeptFitsAreTheMeasuredOnesForTheirTextFontAndRoom)
{
    const QString text = QStringLiteral("タマちゃんの応用問題");
    const QFont bold = title();
    QFont narrow = bold;
    narrow.setStretch(80);
    struct Case {
        QString text;
        QFont font;
        QSize room;
        Qt::Alignment align;
    };
    const int wide = static_cast<int>(widthOf(text)) + 4;
    const Case cases[] = {
        {text, bold, QSize(wide / 2, 60), Qt::AlignLeft | Qt::AlignTop},
        {text, bold, QSize(wide / 2, 60), Qt::AlignCenter},
        {text, bold, QSize(wide / 2, 20), Qt::AlignLeft | Qt::AlignTop},
        {text, bold, QSize(wide, 60), Qt::AlignLeft | Qt::AlignTop},
        {text, DesignFont(Face::Mincho, 9, true), QSize(wide / 2, 60), Qt::AlignLeft | Qt::AlignTop},
        {text, narrow, QSize(wide / 2, 60), Qt::AlignLeft | Qt::AlignTop},
        {text.left(6), bold, QSize(wide / 2, 60), Qt::AlignLeft | Qt::AlignTop},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text.toStdString() << " in " << c.room.width() << "x"
                                            << c.room.height() << ", round " << round);
            EXPECT_EQ(FitText(c.text, c.font, c.room, c.align), MeasureFit(c.text, c.font, c.room, c.align));
            EXPECT_EQ(FitOneLine(c.text, c.font, c.room.width()), MeasureOneLine(c.text, c.font, c.room.width()));
        }
    }
}

// Numbers are fitted to their boxes by the sum of their characters' advances
// when that sum fits, which is right only while shaping never widens them.
TEST(TextFit, ShapingNeverWidensANumberInAnyFaceTheWindowsUse)
{
    QString characters;
    for (char16_t u = 0x20; u < 0x7F; ++u)
        if (IsNumberCharacter(QChar(u)))
            characters += QChar(u);
    ASSERT_EQ(characters, QStringLiteral("+,-.0123456789"));
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        for (const bool bold : {false, true}) {
            for (const double points : {9.0, 12.0, 14.25}) {
                const QFontMetricsF fm(DesignFont(face, points, bold));
                for (const QChar a : characters) {
                    for (const QChar b : characters) {
                        const QString pair = QString(a) + b;
                        EXPECT_LE(fm.horizontalAdvance(pair), fm.horizontalAdvance(a) + fm.horizontalAdvance(b) + 1e-9)
                            << pair.toStdString() << " in " << QFontInfo(DesignFont(face, points, bold)).family().toStdString()
                            << " at " << points << (bold ? " bold" : "");
                    }
                }
            }
        }
    }
}

// Text boxes in some faces lay their texts out without shaping; a number must
// come out in the same glyphs at the same places as shaped, in every size and
// width a box is fitted with, or those boxes would look different for it.
TEST(TextFit, NumbersLaidOutUnshapedMatchTheShapedOnes)
{
    const QString characters = QStringLiteral("+,-.0123456789");
    QStringList numbers{QStringLiteral("1234567.89"), QStringLiteral("-0.0625"), QStringLiteral("1,000,000")};
    for (const QChar a : characters)
        for (const QChar b : characters)
            numbers << QString(a) + b + a;
    int faces = 0;
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        if (!UnshapedTextBoxes(face))
            continue;
        ++faces;
        for (const bool bold : {false, true}) {
            const QFont designed = TextBoxFont(face, 12, bold);
            ASSERT_TRUE(designed.styleStrategy() & QFont::PreferNoShaping);
            for (const double points : FitSizes(designed)) {
                for (const int stretch : {100, 80, 60}) {
                    const QFont unshaped = KeptFont(designed, points, stretch);
                    QFont shaped = unshaped;
                    shaped.setStyleStrategy(QFont::PreferDefault);
                    for (const QString& n : numbers)
                        ASSERT_EQ(test::LaidOutGlyphs(n, unshaped), test::LaidOutGlyphs(n, shaped))
                            << n.toStdString() << " in " << QFontInfo(shaped).family().toStdString() << " at "
                            << points << (bold ? " bold" : "") << ", width " << stretch;
                }
            }
        }
    }
    EXPECT_GT(faces, 0);
}

TEST(TextFit, GlyphsReachingAboveTheAscentAreMovedIntoTheBox)
{
    const QFont mincho = DesignFont(Face::Mincho, 12, true);
    const QString text = QStringLiteral("公倍数、公約数の計算");
    const QRectF ink = InkRect({text}, mincho, QSize(400, 400), Qt::AlignLeft | Qt::AlignTop);
    const int height = static_cast<int>(std::ceil(ink.height())) + 1;
    const TextFit fit = FitText(text, mincho, QSize(400, height), Qt::AlignLeft | Qt::AlignVCenter);
    ASSERT_TRUE(fit.fits);
    const QRectF placed = InkRect(fit.lines, fit.font, QSize(400, height), Qt::AlignLeft | Qt::AlignVCenter)
                              .translated(fit.shift);
    EXPECT_GE(placed.top(), -0.01);
    EXPECT_LE(placed.bottom(), height + 0.01);
}

} // namespace
} // namespace sansu
