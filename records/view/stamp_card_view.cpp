/*
 * Paints one month's calendar with any painter, and wraps that painting in a widget. setMonth
 * stores the month, updates its spoken description and asks for a repaint; paintEvent then passes
 * the widget's whole rectangle to PaintStampCard. The date and the colours are fetched at each
 * paint rather than kept, so a change in either shows at the next one. Each day's ring is drawn
 * before its number, which therefore stays readable on top of the fill.
 */
#include "records/view/stamp_card_view.h"

#include "frame/control_def.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "records/view/records_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sansu {
namespace {

// Designed colours, passed through ShownInk or ShownGround before use. They carry no alpha byte,
// which QColor ignores when built from a QRgb.
constexpr QRgb kStampFill = 0xFFD8D8;
constexpr QRgb kGrid = 0xD0D0D0;
constexpr QRgb kSunday = 0xC00000;
constexpr QRgb kSaturday = 0x0000C0;

// Columns count from Sunday as 0, so 6 is Saturday.
QColor WeekdayColour(int column, const StampCardColours& ink)
{
    return QColor(column == 0 ? ink.sunday : column == 6 ? ink.saturday : ink.weekday);
}

} // namespace

StampCardColours StampCardColoursIn(Colours colours)
{
    return {.ground = ShownGround(colours, rgb::white),
            .sunday = ShownInk(colours, kSunday),
            .weekday = ShownInk(colours, rgb::black),
            .saturday = ShownInk(colours, kSaturday),
            .stamp = ShownInk(colours, rgb::red),
            .stampFill = ShownGround(colours, kStampFill),
            .stamped = ShownInk(colours, rgb::red),
            .today = ShownInk(colours, rgb::darkBlue),
            .grid = ShownGround(colours, kGrid)};
}

// Leaves the painter's state as it found it, on the early return too. An invalid month paints the
// ground alone.
void PaintStampCard(QPainter& painter, const QRectF& where, const StampMonth& month, const QDate& today, Colours colours)
{
    const StampCardColours ink = StampCardColoursIn(colours);
    painter.save();
    painter.fillRect(where, QColor(ink.ground));
    const QDate first(month.year, month.month, 1);
    if (!first.isValid()) {
        painter.restore();
        return;
    }
    // Sunday first; as many weeks as the month reaches into.
    const int lead = FirstColumn(month.year, month.month);
    const int weeks = WeeksOf(month.year, month.month);
    const double w = where.width() / 7;
    // One row more than the weeks, for the days' names: five weeks in a height of 300 give rows of
    // 50.
    const double h = where.height() / (weeks + 1);
    const QFont font = ChartLabelFont();
    painter.setFont(font);
    // A pixel of the screen (on paper, three quarters of a point).
    const double pixel = QFontMetricsF(font, painter.device()).height() / QFontMetricsF(font).height();
    const QStringList names = WeekdayNames();
    for (int c = 0; c < 7; ++c) {
        painter.setPen(WeekdayColour(c, ink));
        painter.drawText(QRectF(where.left() + c * w, where.top(), w, h), Qt::AlignCenter, names[c]);
    }
    painter.fillRect(QRectF(where.left(), where.top() + h, where.width(), pixel), QColor(ink.grid));
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // Boxes are counted from the first row's Sunday. With the 1st on a Wednesday (lead 3), day
        // 5 has place 7: column 0 of the second week, which is the third row counting the names.
        const int place = lead + day - 1;
        const QRectF cell(where.left() + (place % 7) * w, where.top() + (place / 7 + 1) * h, w, h);
        // The search relies on the days being in ascending order, as StampsOf leaves them.
        const bool stamped = std::binary_search(month.days.begin(), month.days.end(), day);
        // The ring's pen is two pixels wide and reaches one beyond the radius, so half a pixel
        // stays free inside the box. A box of 40 by 36 with a pixel of 1 gives a radius of 16.5
        // and an outer edge at 17.5 of 18.
        const double r = std::min(w, h) / 2 - 1.5 * pixel;
        painter.setRenderHint(QPainter::Antialiasing);
        if (stamped) {
            painter.setPen(QPen(QColor(ink.stamp), 2 * pixel));
            painter.setBrush(QColor(ink.stampFill));
            painter.drawEllipse(cell.center(), r, r);
        } else if (QDate(month.year, month.month, day) == today) {
            painter.setPen(QPen(QColor(ink.today), pixel, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(cell.center(), r, r);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(stamped ? StampedDayFont() : font);
        painter.setPen(stamped ? QColor(ink.stamped) : WeekdayColour(place % 7, ink));
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
    painter.restore();
}

StampCardView::StampCardView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StampCardView::setMonth(StampMonth month)
{
    month_ = std::move(month);
    // Set together with the month, so that what is spoken matches what is painted.
    setAccessibleDescription(StampsSpoken(month_));
    update();
}

// Room for a day's figures and its stamp in each of seven columns and
// seven rows (the days of the week, six weeks at most); at the least a ring
// (a day's box less its pen) round the widest figures, at any size of text.
QSize StampCardView::minimumSizeHint() const
{
    const QRectF widest = QFontMetricsF(StampedDayFont(), this).tightBoundingRect(QStringLiteral("28"));
    // The diagonal of the figures decides, since a ring has to go round their corners. Figures 16
    // by 12 have a diagonal of 20, so a box is 24 and seven of them 168.
    const int box = static_cast<int>(std::ceil(std::hypot(widest.width(), widest.height()))) + 4;
    return QSize(7 * Twips(330), 7 * Twips(255)).expandedTo({7 * box, 7 * box});
}
QSize StampCardView::sizeHint() const { return QSize(7 * Twips(480), 7 * Twips(360)).expandedTo(minimumSizeHint()); }

void StampCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintStampCard(painter, QRectF(rect()), month_, QDate::currentDate(), ShownColours());
}

} // namespace sansu
