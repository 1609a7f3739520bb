#pragma once

#include "records/view/records_summary.h"

#include <QWidget>
#include <vector>

class QPainter;

namespace sansu {

// Paints the chart of one drill at one level into `where`, one point a day
// (the day's best sheet): its score in red, or its time on the stopwatch in
// blue. Drawn in the program's fonts with few, large marks, so that a sixth
// grader sees at once whether the line goes up (score) or down (time). The
// records window and the printed report draw with it.
void PaintChart(QPainter& painter, const QRectF& where, const std::vector<DayPoint>& points, ChartKind kind,
                const QDate& today);

// A chart in a window. A screen reader hears its last days (its
// description, set with its days); Tab passes it by.
class ChartView : public QWidget {
    Q_OBJECT
    // The days it shows, for tests outside the module.
    Q_PROPERTY(int days READ days)
public:
    explicit ChartView(ChartKind kind, QWidget* parent = nullptr);

    void setPoints(std::vector<DayPoint> points);
    int days() const { return static_cast<int>(points_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartKind kind_;
    std::vector<DayPoint> points_;
    bool given_ = false;
};

} // namespace sansu
