#include "records/view/records_charts.h"

#include "frame/control_def.h"
#include "frame/fonts.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <functional>

namespace sansu {
namespace {

QDateTime Noon(const QDate& day) { return QDateTime(day, QTime(12, 0)); }

QChart* MakeChart(const std::vector<DayPoint>& points, const QString& title, QRgb colour, double top,
                  const std::function<int(const DayPoint&)>& value)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(DesignFont(Face::Gothic, 9.75, true));
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));

    auto* series = new QLineSeries;
    series->setPen(QPen(QColor(colour), 2.5));
    series->setPointsVisible(true);
    series->setMarkerSize(8);
    for (const DayPoint& p : points)
        series->append(static_cast<qreal>(Noon(p.day).toMSecsSinceEpoch()), value(p));
    chart->addSeries(series);

    const QFont labels = DesignFont(Face::Gothic, 8.25, false);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("M/d"));
    days->setLabelsFont(labels);
    // At least a few days wide, the days practised in the middle.
    const QDate first = points.empty() ? QDate::currentDate() : points.front().day;
    const QDate last = points.empty() ? first : points.back().day;
    const qint64 span = first.daysTo(last);
    const qint64 pad = 1 + std::max<qint64>(0, 4 - span) / 2;
    days->setRange(Noon(first.addDays(-pad)), Noon(last.addDays(pad)));
    days->setTickCount(static_cast<int>(std::clamp<qint64>(span + 2 * pad + 1, 3, 5)));
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);

    // Ticks at quarters of the top; a little room above and below, so that
    // the mark of full marks or of 0 shows whole.
    auto* values = new QValueAxis;
    values->setRange(-top / 25, top + top / 25);
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(top / 4);
    values->setLabelFormat(QStringLiteral("%d"));
    values->setLabelsFont(labels);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return chart;
}

// A round top above the largest value: a multiple of `step`.
double RoundTop(int largest, int step)
{
    return std::max(step, (largest + step - 1) / step * step);
}

} // namespace

QChart* MakeScoreChart(const std::vector<DayPoint>& points)
{
    int most = 0;
    for (const DayPoint& p : points)
        most = std::max({most, p.most, p.score});
    // Most drills count to 100; the applied-problem board to the boxes posed.
    const double top = most >= 100 || most == 0 ? 100 : RoundTop(most, 4);
    return MakeChart(points, QStringLiteral("てん"), rgb::red, top, [](const DayPoint& p) { return p.score; });
}

QChart* MakeTimeChart(const std::vector<DayPoint>& points)
{
    int longest = 0;
    for (const DayPoint& p : points)
        longest = std::max(longest, p.seconds);
    // Quarters of whole minutes, or of 20 seconds for short times.
    return MakeChart(points, QStringLiteral("タイム（びょう）"), rgb::blue, RoundTop(longest, longest > 120 ? 240 : 80),
                     [](const DayPoint& p) { return p.seconds; });
}

} // namespace sansu
