#include "records/view/chart_series.h"

#include "records/local_times.h"
#include "records/sheet_rank.h"

#include <algorithm>

namespace sansu {
namespace {

bool BetterPoint(const DayPoint& a, const DayPoint& b)
{
    if (ScoredMore(a.score, a.most, b.score, b.most))
        return true;
    return !ScoredMore(b.score, b.most, a.score, a.most) && a.seconds < b.seconds;
}

// One point a day of the row's sheets that `counts`, the better of two by `better`.
template <class Counts, class Better>
std::vector<DayPoint> Series(const std::vector<SheetRecord>& sheets, const RowKey& row, Counts counts, Better better)
{
    std::vector<DayPoint> points;
    LocalTimes times;
    for (const SheetRecord& s : sheets) {
        if (!row.holds(s) || !counts(s))
            continue;
        const DayPoint p{times.day(s.gradedAt), s.score, s.most, s.seconds};
        // The sheets come in the order graded: the day is nearly always the last one.
        if (points.empty() || points.back().day < p.day) {
            points.push_back(p);
            continue;
        }
        const auto it = points.back().day == p.day
                          ? points.end() - 1
                          : std::lower_bound(points.begin(), points.end(), p.day,
                                             [](const DayPoint& q, const QDate& d) { return q.day < d; });
        if (it->day != p.day)
            points.insert(it, p);
        else if (better(p, *it))
            *it = p;
    }
    return points;
}

// A round top above the largest value: a multiple of `step`.
int RoundTop(int largest, int step) { return std::max(step, (largest + step - 1) / step * step); }

} // namespace

std::vector<DayPoint> DaySeries(const std::vector<SheetRecord>& sheets, const RowKey& row)
{
    return Series(sheets, row, [](const SheetRecord&) { return true; }, BetterPoint);
}

std::vector<DayPoint> FullMarkSeries(const std::vector<SheetRecord>& sheets, const RowKey& row)
{
    return Series(sheets, row, [](const SheetRecord& s) { return s.fullMarks(); },
                  [](const DayPoint& a, const DayPoint& b) { return a.seconds < b.seconds; });
}

int ChartValue(const DayPoint& point, ChartKind kind)
{
    return kind == ChartKind::Score ? SharePoints(point.score, point.most) : point.seconds;
}

QString ChartTitle(ChartKind kind)
{
    return kind == ChartKind::Score ? QStringLiteral("てん") : QStringLiteral("タイム（びょう）　↓ はやいほど よい");
}

QString ChartEmptyText(ChartKind kind)
{
    return kind == ChartKind::Time ? QStringLiteral("まんてんの ときの タイムが ここに のります") : QString();
}

ChartScale ScaleFor(const std::vector<DayPoint>& points, ChartKind kind, const QDate& today,
                    const std::optional<std::pair<QDate, QDate>>& days)
{
    ChartScale scale;
    // At least a few days wide, a day's room on either side, the days
    // practised in the middle.
    QDate first = points.empty() ? today : points.front().day;
    QDate last = points.empty() ? today : points.back().day;
    if (days) {
        first = std::min(first, days->first);
        last = std::max(last, days->second);
        if (points.empty()) {
            first = days->first;
            last = days->second;
        }
    }
    const qint64 span = first.daysTo(last);
    const qint64 pad = 1 + std::max<qint64>(0, 4 - span) / 2;
    scale.firstDay = first.addDays(-pad);
    scale.lastDay = last.addDays(pad);
    // At most six labels, a whole number of days apart, the last day's
    // point labelled.
    const qint64 length = scale.firstDay.daysTo(scale.lastDay);
    const qint64 every = (length + 4) / 5;
    for (qint64 back = pad % every; back <= length; back += every)
        scale.labelDays.insert(scale.labelDays.begin(), scale.lastDay.addDays(-back));

    int largest = 0;
    for (const DayPoint& p : points)
        largest = std::max(largest, ChartValue(p, kind));
    if (kind == ChartKind::Score)
        scale.top = 100; // points of 100, whatever the sheet could score
    else
        // Quarters of whole minutes, or of 20 seconds for short times.
        scale.top = RoundTop(largest, largest > 120 ? 240 : 80);
    // A little room above and below, so that the mark of full marks or of 0
    // shows whole.
    scale.low = -scale.top / 25.0;
    scale.high = scale.top + scale.top / 25.0;
    return scale;
}

} // namespace sansu
