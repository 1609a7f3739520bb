#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace sansu {

// The drawing layer of a page: points and text drawn straight onto the
// page, over its background picture and labels. Only the buttons stay on
// top, as they do on the real page surface. The layer lets every click
// through. Like any drawing on a page surface it is not kept: it is blank
// again when the page is resized or shown anew.
class ShowLayer : public QWidget {
    Q_OBJECT
public:
    explicit ShowLayer(QWidget* page);

    void clear();
    // Sets one pixel; a point outside the page is simply not seen.
    void setPoint(QPoint at, QRgb colour);
    // Writes a line of text with its top left corner at `at`, without a background.
    void writeText(QPoint at, const QString& text, const QFont& font, QColor colour);

    // The area changed since the last call, in the page's pixels.
    QRect takeDirty();
    // Where text was written since the last clear (empty when none).
    QRect textRect() const { return textRect_; }
    // Around everything drawn since the last clear (empty when nothing).
    QRect markedRect() const { return marked_; }
    // The drawing at the page's size; null while nothing is drawn.
    const QImage& image() const { return image_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPage();
    void ensureImage();
    void mark(QRect area);

    QImage image_;
    QRect dirty_;
    QRect marked_;
    QRect textRect_;
};

} // namespace sansu
