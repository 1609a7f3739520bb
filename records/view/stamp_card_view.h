#pragma once

#include "frame/shown_colours.h"
#include "records/view/stamp_month.h"

#include <QDate>
#include <QWidget>

class QPainter;

namespace sansu {

// Paints a month of the stamp card into `where`: the days of the week on
// top, then the month's days in weeks, a red stamp on each day practised
// and a ring round today. The records window paints it; a printed card is
// the same painting on a page (as designed, whatever the colours shown).
void PaintStampCard(QPainter& painter, const QRectF& where, const StampMonth& month, const QDate& today,
                    Colours colours = Colours::Plain);

// The colours the stamp card is painted in: its ground, the days of each
// column (Sunday, the weekdays, Saturday), a stamp's ring, its fill and
// its day, the ring round today, and the line under the days' names.
struct StampCardColours {
    QRgb ground;
    QRgb sunday, weekday, saturday;
    QRgb stamp, stampFill, stamped;
    QRgb today, grid;
};
StampCardColours StampCardColoursIn(Colours colours);

// The stamp card in the records window. A screen reader hears the month's
// stamps (its description); Tab passes it by.
class StampCardView : public QWidget {
    Q_OBJECT
    // The days stamped, for tests outside the module.
    Q_PROPERTY(int stamps READ stamps)
public:
    explicit StampCardView(QWidget* parent = nullptr);

    void setMonth(StampMonth month);
    const StampMonth& month() const { return month_; }
    int stamps() const { return static_cast<int>(month_.days.size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StampMonth month_;
};

} // namespace sansu
