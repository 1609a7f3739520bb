// The design's font names must reach the installed Japanese faces; without a
// mapping fontconfig silently falls back to a Latin face and Mincho comes out Gothic.
#include "frame/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace sansu {
namespace {

QImage render(const QFont& font)
{
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("公倍数の計算"));
    return image;
}

QFont face(const char* family, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(12);
    f.setBold(bold);
    return f;
}

TEST(Fonts, DesignNamesResolveToJapaneseFaces)
{
    const QFontInfo gothic(DesignFont(Face::Gothic, 9.75, true));
    const QFontInfo mincho(DesignFont(Face::Mincho, 9.75, true));
    EXPECT_TRUE(gothic.family().contains("Gothic", Qt::CaseInsensitive)) << gothic.family().toStdString();
    EXPECT_TRUE(mincho.family().contains("Mincho", Qt::CaseInsensitive)) << mincho.family().toStdString();
}

// QFontInfo can name the right family while the glyphs come from another
// face, so compare what is drawn.
TEST(Fonts, TextIsDrawnInTheMappedFaceInBothWeights)
{
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const QImage gothic = render(DesignFont(Face::Gothic, 12, bold));
        const QImage mincho = render(DesignFont(Face::Mincho, 12, bold));
        EXPECT_EQ(gothic, render(face("IPAPGothic", bold)));
        EXPECT_EQ(mincho, render(face("IPAPMincho", bold)));
        EXPECT_NE(gothic, mincho);
    }
}

} // namespace
} // namespace sansu
