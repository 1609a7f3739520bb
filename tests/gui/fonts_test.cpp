// The font names the windows ask for must reach Japanese faces of the right kind: Gothic
// text in a Gothic face, Mincho text, bold included, in a Mincho face.
#include "frame/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace sansu {
namespace {

QImage line(const QFont& font)
{
    QImage image(640, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("公倍数の計算　三分算"));
    return image;
}

// One character drawn large, cut to its ink and brought to a common size,
// so that shapes can be compared whatever the face's advance and weight.
QImage glyph(const QFont& font, QChar c)
{
    QImage image(80, 80, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(c));
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean grey-level difference, 0 (same) to 1 (opposite).
double distance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height() * 255.0);
}

TEST(Fonts, DesignNamesResolveToJapaneseFaces)
{
    const QFontInfo gothic(DesignFont(Face::Gothic, 9.75, true));
    const QFontInfo mincho(DesignFont(Face::Mincho, 9.75, false));
    EXPECT_TRUE(gothic.family().contains("Gothic", Qt::CaseInsensitive)) << gothic.family().toStdString();
    EXPECT_TRUE(mincho.family().contains("Mincho", Qt::CaseInsensitive)) << mincho.family().toStdString();
    EXPECT_TRUE(QFontInfo(DesignFont(Face::Mincho, 9.75, true)).bold());
}

// Bold Mincho must keep the Mincho shapes: thin horizontal strokes with
// triangular ends, not the even strokes of a Gothic. Drawn after bold Gothic of
// the same size, as in a running program, where a face that is emboldened by
// the renderer instead of having a bold weight of its own has come out Gothic.
TEST(Fonts, BoldMinchoLooksLikeMinchoNotLikeGothic)
{
    const QFont boldGothic = DesignFont(Face::Gothic, 24, true);
    const QFont mincho = DesignFont(Face::Mincho, 24, false);
    const QFont boldMincho = DesignFont(Face::Mincho, 24, true);
    line(boldGothic);
    line(mincho);
    const QImage boldLine = line(boldMincho);
    EXPECT_NE(boldLine, line(mincho)) << "bold Mincho is drawn without any weight";

    double toMincho = 0;
    double toGothic = 0;
    for (const QChar c : QStringLiteral("三計算分")) {
        const QImage b = glyph(boldMincho, c);
        toMincho += distance(b, glyph(mincho, c));
        toGothic += distance(b, glyph(boldGothic, c));
    }
    EXPECT_LT(toMincho, 0.85 * toGothic) << "bold Mincho shapes: " << toMincho << " from Mincho, " << toGothic
                                         << " from bold Gothic";
}

// The toolkit is offered only the faces the windows are drawn in, which keeps
// matching a new size and sorting a face's fallbacks cheap; every character of
// the windows is still drawable (see the text-fit tests).
TEST(Fonts, OnlyTheDesignFacesAreOffered)
{
    const QStringList offered = QFontDatabase::families();
    ASSERT_FALSE(offered.isEmpty());
    // The toolkit's own generic names stand for whichever face fontconfig picks.
    const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString& family : offered)
        EXPECT_TRUE(DesignFaces().contains(family) || generic.contains(family)) << "offered: " << family.toStdString();
    EXPECT_TRUE(offered.contains(QFontInfo(DesignFont(Face::Gothic, 9, false)).family()));
    EXPECT_TRUE(offered.contains(QFontInfo(DesignFont(Face::Mincho, 9, true)).family()));
}

TEST(Fonts, GothicAndMinchoAreDifferentFacesInBothWeights)
{
    for (bool bold : {false, true})
        EXPECT_NE(line(DesignFont(Face::Gothic, 12, bold)), line(DesignFont(Face::Mincho, 12, bold))) << bold;
}

} // namespace
} // namespace sansu
