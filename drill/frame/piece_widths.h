#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>
#include <map>

namespace sansu {

// The widths of the pieces a text is broken into, each shaped once. A line's
// width is taken as the sum of its pieces': shaping the whole line again for
// every piece tried would cost as much as all the rest of laying out a
// window's texts. The lines are measured whole once they are broken (see
// `PhraseLines` and `FitText`).
class PieceWidths {
public:
    explicit PieceWidths(const QFontMetricsF& fm)
        : fm_(fm)
    {
    }
    qreal operator()(const QString& piece);
    // Where a line's ink lies about its origin, also measured once (without
    // the blanks it ends with, which the face's box would count). The
    // smoothed edge of a glyph may reach a little past the box the face
    // gives it across, so half a pixel is added on either side.
    QRectF ink(const QString& line);
    const QFontMetricsF& metrics() const { return fm_; }

private:
    const QFontMetricsF& fm_;
    QHash<QString, qreal> widths_;
    QHash<QString, QRectF> inks_;
};

// A font's metrics and what has been measured in it, kept while a text is
// laid out at several sizes and in several rooms.
struct Measured {
    explicit Measured(const QFont& font)
        : fm(font)
    {
    }
    Measured(const Measured&) = delete; // `widths` refers to `fm`
    Measured& operator=(const Measured&) = delete;
    QFontMetricsF fm;
    PieceWidths widths{fm};
};

// What has been measured at each size a text is tried at, kept for every
// room it is tried in.
class MeasuredSizes {
public:
    PieceWidths& at(const QFont& font) { return sizes_.try_emplace(font.pointSizeF(), font).first->second.widths; }

private:
    std::map<double, Measured> sizes_;
};

} // namespace sansu
