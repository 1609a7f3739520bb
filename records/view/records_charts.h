#pragma once

#include "frame/shown_colours.h"
#include "records/view/records_summary.h"

#include <QWidget>
#include <vector>

class QPainter;

namespace sansu {

// Paints the chart of one row of the records into `where`, one point a day:
// the day's best score (as points of 100) in red (DaySeries), or its
// quickest time with full marks in blue (FullMarkSeries). Drawn in the
// program's fonts with large marks, so that a sixth grader sees at once
// whether the line goes up (score) or down (time); days more than a week
// apart are not joined. `days`: the days it must span (the report's charts
// share them). The records window and the printed report draw with it:
// the window in the colours shown, the report (paper) as designed.
void PaintChart(QPainter& painter, const QRectF& where, const std::vector<DayPoint>& points, ChartKind kind,
                const QDate& today, const std::optional<std::pair<QDate, QDate>>& days = std::nullopt,
                Colours colours = Colours::Plain);

// The colours a chart is painted in: its ground, its title, the labels of
// its values and days, its grid and axes, its line.
struct ChartColours {
    QRgb ground, title, label, grid, axis, line;
};
ChartColours ChartColoursIn(Colours colours, ChartKind kind);

// A chart in a window. A screen reader hears its last days (its
// description, set with its days); Tab passes it by.
class ChartView : public QWidget {
    Q_OBJECT
    // The days it shows, for tests outside the module.
    Q_PROPERTY(int days READ days)
public:
    explicit ChartView(ChartKind kind, QWidget* parent = nullptr);

    // `days`: the days it spans (the row's, shared by its two charts).
    void setPoints(std::vector<DayPoint> points, std::optional<std::pair<QDate, QDate>> days = std::nullopt);
    int days() const { return static_cast<int>(points_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartKind kind_;
    std::vector<DayPoint> points_;
    std::optional<std::pair<QDate, QDate>> days_;
    bool given_ = false;
};

} // namespace sansu
