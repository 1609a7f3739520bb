#include "frame/pictures.h"

#include "frame/look.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <cstring>

namespace sansu {
namespace {

// The pictures texts stand on: shown in the colours of the moment as a
// ground is (paler in くっきり, dark in はんてん), so that every text over
// them stands out. Every other picture (the bear, the logo, the title
// show's) stands alone on its window and is shown as it is in every
// setting: a bear turned dark would no longer be a bear.
bool TextsStandOn(const QString& path) { return path == QLatin1String(":/sansu/menu_background.png"); }

// A picture as many device pixels as it covers: at 100 % the PNG as it is;
// on a scaled display the larger PNG, reduced where the scale is less than
// twice, so that its edges stay sharp instead of being stretched. A picture
// that several windows show (the bear) is read once for each size.
QPixmap PictureAt(const QString& path, QSize pixels, qreal ratio)
{
    const Colours colours = TextsStandOn(path) ? ShownColours() : Colours::Plain;
    QString key = QStringLiteral("%1 %2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    if (colours != Colours::Plain)
        key += QLatin1Char(' ') + ColoursName(colours);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image = ReadPicture(path);
    if (pixels.width() > image.width() || pixels.height() > image.height()) {
        QString larger = path;
        larger.insert(larger.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (QImage twice = ReadPicture(larger); !twice.isNull())
            image = std::move(twice);
    }
    if (!pixels.isEmpty() && image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = ShownGroundPicture(colours, image);
    picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

// A picture fills its label. It is loaded at the size it is shown (see
// PictureAt), and then drawn as it is: a label that scales its contents
// makes a scaled copy of the picture the first time it paints, at every
// opening (four megabytes for the menu's background at 200 %), even when
// the scale is one.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap shown = pixmap();
        const QRect room = contentsRect();
        if (shown.isNull() || !isEnabled() || shown.deviceIndependentSize() != QSizeF(room.size())) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawPixmap(room.topLeft(), shown);
    }
};

} // namespace

QLabel* MakePictureLabel(QWidget* parent)
{
    auto* picture = new PictureLabel(parent);
    picture->setScaledContents(true);
    return picture;
}

void ShowPicture(QLabel* label, const QString& png)
{
    // Which picture it shows, for tools and tests to tell.
    label->setProperty("sansuPicture", png);
    const qreal ratio = label->devicePixelRatioF();
    label->setPixmap(PictureAt(png, (QSizeF(label->size()) * ratio).toSize(), ratio));
}

QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadPicture(const QString& png)
{
    const qsizetype dot = png.lastIndexOf(QLatin1Char('.'));
    const QResource pixels(dot < 0 ? QString() : png.first(dot) + QStringLiteral(".pixels"));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
        return ReadPng(png);
    // "SANSUPIX", the width and the height, then the rows, premultiplied.
    const auto* data = reinterpret_cast<const char*>(pixels.data());
    quint32 size[2] = {};
    const qint64 header = 8 + qint64(sizeof size);
    if (pixels.size() < header || std::memcmp(data, "SANSUPIX", 8) != 0)
        return ReadPng(png);
    std::memcpy(size, data + 8, sizeof size);
    const qint64 row = qint64(size[0]) * 4;
    if (size[0] == 0 || size[1] == 0 || size[0] > 16384 || size[1] > 16384 || pixels.size() != header + row * size[1])
        return ReadPng(png);
    const QSize pictureSize{int(size[0]), int(size[1])};
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + header + row * y, std::size_t(row));
    return image;
}

} // namespace sansu
