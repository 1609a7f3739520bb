// Every picture sharp at the display scale this process runs at (100 %,
// 150 % or 200 %, as ctest runs it): what a window shows of a picture is
// compared with its SVG source drawn by rsvg-convert at exactly the device
// pixels the picture covers, the sharpest it can be. A picture stretched up
// from a smaller image blurs its edges, which such a comparison sees.
#include "support/program_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <map>

namespace sansu::test {
namespace {

const QString kSource = QStringLiteral(SANSU_SOURCE_DIR);

// The SVG source of each picture, as tools/make_pictures.sh makes them.
std::map<QString, QString> SvgSources()
{
    QFile script(kSource + QStringLiteral("/tools/make_pictures.sh"));
    EXPECT_TRUE(script.open(QIODevice::ReadOnly));
    std::map<QString, QString> sources;
    const QRegularExpression row(QStringLiteral(R"("\$pictures/(\w+\.svg)\|\$pictures/(\w+\.png)\|)"));
    for (auto m = row.globalMatch(QString::fromUtf8(script.readAll())); m.hasNext();) {
        const auto match = m.next();
        sources[match.captured(2)] = kSource + QStringLiteral("/resources/pictures/") + match.captured(1);
    }
    return sources;
}

// How far two images of one size differ: the mean difference of their
// premultiplied channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    return sum / (4.0 * x.width() * x.height());
}

class PicturesSharpTest : public ProgramFixture {
protected:
    // The SVG drawn at `size` pixels.
    QImage drawn(const QString& svg, QSize size)
    {
        const QString png = dir.filePath(QStringLiteral("%1-%2x%3.png")
                                             .arg(QFileInfo(svg).baseName())
                                             .arg(size.width())
                                             .arg(size.height()));
        if (!QFile::exists(png)) {
            QProcess rsvg;
            rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("--width"), QString::number(size.width()),
                                                        QStringLiteral("--height"), QString::number(size.height()),
                                                        QStringLiteral("--output"), png, svg});
            EXPECT_TRUE(rsvg.waitForFinished(30000));
            EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
        }
        return QImage(png);
    }

    QTemporaryDir dir;
};

TEST_F(PicturesSharpTest, EveryPictureIsDrawnAsSharpAsItsSourceAtTheDisplayScale)
{
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        GTEST_SKIP() << "rsvg-convert is missing (tools/setup.sh --test installs it)";
    const std::map<QString, QString> sources = SvgSources();
    ASSERT_FALSE(sources.empty());
    int pictures = 0;
    for (const QString& name : program.registry().names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        ASSERT_NE(window, nullptr);
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->hasScaledContents() || label->pixmap().isNull())
                continue;
            const QString file = QFileInfo(label->property("sansuPicture").toString()).fileName();
            ASSERT_TRUE(sources.count(file)) << label->objectName().toStdString() << " shows " << file.toStdString();
            SCOPED_TRACE(file.toStdString());
            const qreal ratio = label->devicePixelRatioF();
            QImage shown(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            shown.setDevicePixelRatio(ratio);
            shown.fill(Qt::transparent);
            label->render(&shown, {}, {}, QWidget::RenderFlags());
            shown.setDevicePixelRatio(1);
            const QImage sharp = drawn(sources.at(file), shown.size());
            // What stretching the picture as drawn for 100 % would show.
            const QImage small = drawn(sources.at(file), label->size());
            const QImage stretched = small.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double error = MeanDifference(shown, sharp);
            const double blur = MeanDifference(stretched, sharp);
            // At 100 % and 200 % the picture is exactly its source drawn at
            // that size; between them, reduced from the larger one, much
            // nearer to it than a stretched picture (about a fifth of the
            // difference).
            if (shown.size() == label->size() || shown.size() == label->size() * 2) {
                EXPECT_EQ(error, 0.0) << "not the picture as drawn for " << shown.width() << " pixels";
            } else {
                EXPECT_LT(error, blur / 3) << "blurred like a stretched picture";
            }
            ++pictures;
        }
        program.registry().closeAll();
        settle();
    }
    EXPECT_GT(pictures, 10);
}

} // namespace
} // namespace sansu::test
