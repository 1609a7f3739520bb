// The font names the windows ask for must reach Japanese faces of the right kind: Gothic
// text in a Gothic face, Mincho text, bold included, in a Mincho face.
#include "frame/fonts.h"

#include <QFile>
#include <QGlyphRun>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cstring>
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
    // (made first: the program's own faces are offered once a font asks for them)
    const QString gothic = QFontInfo(DesignFont(Face::Gothic, 9, false)).family();
    const QString boldMincho = QFontInfo(DesignFont(Face::Mincho, 9, true)).family();
    const QStringList offered = QFontDatabase::families();
    ASSERT_FALSE(offered.isEmpty());
    // The toolkit's own generic names stand for whichever face fontconfig picks.
    const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString& family : offered)
        EXPECT_TRUE(DesignFaces().contains(family) || generic.contains(family)) << "offered: " << family.toStdString();
    EXPECT_TRUE(offered.contains(gothic)) << gothic.toStdString();
    EXPECT_TRUE(offered.contains(boldMincho)) << boldMincho.toStdString();
}

TEST(Fonts, GothicAndMinchoAreDifferentFacesInBothWeights)
{
    for (bool bold : {false, true})
        EXPECT_NE(line(DesignFont(Face::Gothic, 12, bold)), line(DesignFont(Face::Mincho, 12, bold))) << bold;
}

// The program's own copies of its faces hold the characters its texts are
// written with (listed beside them when the build makes them).
QString OwnCharacters()
{
    QFile list(OwnFontFolder() + QStringLiteral("/characters.txt"));
    return list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.readAll()) : QString();
}

// `text` drawn in rows of `perRow` characters at `scale` device pixels a pixel.
QImage rows(const QFont& font, const QString& text, int perRow, qreal scale)
{
    const QFontMetrics metrics(font);
    const int height = metrics.height() + 2;
    const qsizetype count = (text.size() + perRow - 1) / perRow;
    QImage image(QSize(perRow * height * 2, int(count) * height) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype row = 0; row < count; ++row)
        painter.drawText(QPointF(2, double(row * height + metrics.ascent())), text.mid(row * perRow, perRow));
    return image;
}

// The copies are made to draw what the installed faces draw: the same
// outlines, metrics and hinting (the renderer's auto-hinter measures a face
// on characters of its own choosing, which the copies must keep), at the
// sizes the windows use, at 100 % and 200 %, each weight the windows draw.
TEST(Fonts, TheProgramsOwnFacesDrawEachOfTheirCharactersAsTheInstalledFaces)
{
    ASSERT_FALSE(OwnFontFolder().isEmpty()) << "the build made no copies of the faces";
    const QString characters = OwnCharacters();
    ASSERT_GT(characters.size(), 500);
    const struct {
        Face face;
        bool bold;
        QString own;
        QString installed;
    } faces[] = {
        {Face::Gothic, false, kOwnGothicFamily, QStringLiteral("IPAPGothic")},
        {Face::Gothic, true, kOwnGothicFamily, QStringLiteral("IPAPGothic")},
        {Face::Mincho, false, kOwnMinchoFamily, QStringLiteral("IPAPMincho")},
        {Face::Mincho, true, kOwnSerifFamily, kBoldMinchoFamily},
    };
    constexpr int kPerRow = 40;
    for (const auto& f : faces)
        for (const double points : {9.0, 9.75, 12.0, 14.25, 20.25})
            for (const qreal scale : {1.0, 2.0}) {
                const QFont own = DesignFont(f.face, points, f.bold);
                ASSERT_EQ(QFontInfo(own).family(), f.own);
                QFont installed = own;
                installed.setFamily(f.installed);
                ASSERT_EQ(QFontInfo(installed).family(), f.installed);
                const QImage mine = rows(own, characters, kPerRow, scale);
                const QImage theirs = rows(installed, characters, kPerRow, scale);
                if (mine == theirs)
                    continue;
                // Name the first row drawn otherwise.
                const int rowHeight = mine.height() / int((characters.size() + kPerRow - 1) / kPerRow);
                int y = 0;
                while (y < mine.height() && std::memcmp(mine.constScanLine(y), theirs.constScanLine(y), size_t(mine.bytesPerLine())) == 0)
                    ++y;
                ADD_FAILURE() << f.own.toStdString() << (f.bold ? " bold " : " ") << points << " pt at " << scale
                              << " x draws otherwise than " << f.installed.toStdString() << ", in the row "
                              << characters.mid(y / rowHeight * kPerRow, kPerRow).toStdString();
            }
}

// A character the copies lack, such as a rare one in a pupil's name, is still
// drawn, from an installed Japanese face.
TEST(Fonts, ACharacterTheOwnFacesLackIsDrawnFromAnInstalledFace)
{
    const QString rare = QStringLiteral("鬱");
    ASSERT_FALSE(OwnCharacters().contains(rare));
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        QTextLayout layout(QStringLiteral("な") + rare, DesignFont(face, 12, false));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families << run.rawFont().familyName();
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "a box drawn for a missing glyph";
        }
        // (the runs come in no particular order)
        families.sort();
        ASSERT_EQ(families.size(), 2) << families.join(u',').toStdString();
        EXPECT_TRUE(families.front().startsWith(QStringLiteral("IPA"))) << families.front().toStdString();
        EXPECT_TRUE(families.back().startsWith(QStringLiteral("Sansu"))) << families.back().toStdString();
    }
}

} // namespace
} // namespace sansu
