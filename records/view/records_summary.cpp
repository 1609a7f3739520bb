/*
 * Turns a pupil's graded sheets into table rows, chart points, chart scales and the texts shown
 * with them. Rows and sheets are matched by drill form and level, and sheets without a matching
 * row are passed over. The functions keep no state between calls, and today's date is handed in,
 * so one table or chart can use a single date throughout. DaySeries yields its points sorted by
 * day, and ScaleFor depends on that order.
 */
#include "records/view/records_summary.h"

#include "records/local_times.h"

#include <algorithm>
#include <map>

namespace sansu {
namespace {

const QString kNone = QStringLiteral("－");


// Where each drill at each level stands among the rows.
std::map<std::pair<QString, int>, std::size_t> RowIndex(const std::vector<SummaryRow>& rows)
{
    // The values are positions, so the index holds only while the rows are neither reordered nor
    // removed.
    std::map<std::pair<QString, int>, std::size_t> index;
    for (std::size_t i = 0; i < rows.size(); ++i)
        index[{rows[i].drill.form, rows[i].level}] = i;
    return index;
}

// Better: a higher score, then a shorter time.
bool Better(const SheetRecord& a, const DayPoint& b) { return a.score > b.score || (a.score == b.score && a.seconds < b.seconds); }

} // namespace

std::vector<SummaryRow> SummaryRows(const std::vector<DrillInfo>& drills, const std::vector<SheetRecord>& sheets)
{
    std::vector<SummaryRow> rows;
    for (const DrillInfo& d : drills) {
        // A drill with levels gets rows 1, 2 and 3 in that order; one without gets the single row
        // 0. Callers blank the title where the level is above 1, which relies on this order.
        for (int level = d.hasLevel ? 1 : 0; level <= (d.hasLevel ? 3 : 0); ++level) {
            SummaryRow row;
            row.drill = d;
            row.level = level;
            rows.push_back(row);
        }
    }
    const auto index = RowIndex(rows);
    LocalTimes times;
    for (const SheetRecord& s : sheets) {
        const auto it = index.find({s.form, s.level});
        if (it == index.end())
            continue; // a drill this program does not have
        SummaryRow& r = rows[it->second];
        ++r.sheets;
        // The first sheet stands in for the missing best, so a score of 0 still counts as a result
        // and is not taken for none.
        r.bestScore = std::max(r.bestScore.value_or(s.score), s.score);
        if (s.fullMarks())
            r.fastestFullMarks = std::min(r.fastestFullMarks.value_or(s.seconds), s.seconds);
        const QDate day = times.day(s.gradedAt);
        r.lastDay = std::max(r.lastDay.value_or(day), day);
    }
    return rows;
}

std::vector<DayPoint> DaySeries(const std::vector<SheetRecord>& sheets, const QString& form, int level)
{
    std::vector<DayPoint> points;
    LocalTimes times;
    for (const SheetRecord& s : sheets) {
        if (s.form != form || s.level != level)
            continue;
        const QDate day = times.day(s.gradedAt);
        // Finds the day's place by binary search, which keeps the points sorted with one per day
        // whatever order the sheets come in. With 80 in 60 seconds held, 80 in 50 seconds replaces
        // it, and so does 90 in 100 seconds; an equal sheet leaves the first in place.
        auto it = std::lower_bound(points.begin(), points.end(), day,
                                   [](const DayPoint& p, const QDate& d) { return p.day < d; });
        if (it == points.end() || it->day != day)
            points.insert(it, {day, s.score, s.most, s.seconds});
        else if (Better(s, *it))
            *it = {day, s.score, s.most, s.seconds};
    }
    return points;
}

int ChartValue(const DayPoint& point, ChartKind kind)
{
    return kind == ChartKind::Score ? point.score : point.seconds;
}

QString ChartTitle(ChartKind kind)
{
    return kind == ChartKind::Score ? QStringLiteral("てん") : QStringLiteral("タイム（びょう）");
}

namespace {

// A round top above the largest value: a multiple of `step`.
int RoundTop(int largest, int step) { return std::max(step, (largest + step - 1) / step * step); }

} // namespace

// Takes the first and last points as the ends of the range, so the points must be sorted by day.
// Without points the chart is centred on today.
ChartScale ScaleFor(const std::vector<DayPoint>& points, ChartKind kind, const QDate& today)
{
    ChartScale scale;
    // At least a few days wide, a day's room on either side, the days
    // practised in the middle.
    const QDate first = points.empty() ? today : points.front().day;
    const QDate last = points.empty() ? today : points.back().day;
    const qint64 span = first.daysTo(last);
    // One practised day (span 0) gets 3 days on either side, 6 in all; a span of 4 or more gets 1.
    const qint64 pad = 1 + std::max<qint64>(0, 4 - span) / 2;
    scale.firstDay = first.addDays(-pad);
    scale.lastDay = last.addDays(pad);
    // At most six labels, a whole number of days apart, the last day's
    // point labelled.
    const qint64 days = scale.firstDay.daysTo(scale.lastDay);
    const qint64 every = (days + 4) / 5;
    // Counts back from the right edge, starting so that one label falls exactly `pad` days back,
    // on the last point. With pad 3 and 6 days, every is 2 and the labels stand 1, 3 and 5 days
    // back.
    for (qint64 back = pad % every; back <= days; back += every)
        scale.labelDays.insert(scale.labelDays.begin(), scale.lastDay.addDays(-back));

    int largest = 0;
    // A score chart also takes in the marks possible, so a low score is seen against full marks.
    for (const DayPoint& p : points)
        largest = std::max({largest, ChartValue(p, kind), kind == ChartKind::Score ? p.most : 0});
    if (kind == ChartKind::Score)
        // Most drills count to 100; the applied-problem board to the boxes posed.
        scale.top = largest >= 100 || largest == 0 ? 100 : RoundTop(largest, 4);
    else
        // Quarters of whole minutes, or of 20 seconds for short times.
        scale.top = RoundTop(largest, largest > 120 ? 240 : 80);
    // A little room above and below, so that the mark of full marks or of 0
    // shows whole.
    scale.low = -scale.top / 25.0;
    // Dividing by 25.0 keeps the fraction: a top of 12 leaves 0.48 of room, where whole numbers
    // would leave none.
    scale.high = scale.top + scale.top / 25.0;
    return scale;
}

int LatestRow(const std::vector<SummaryRow>& rows, const std::vector<SheetRecord>& sheets)
{
    const auto index = RowIndex(rows);
    int latest = -1;
    qint64 when = 0;
    for (const SheetRecord& s : sheets) {
        // Only a sheet that has a row moves `when`, so a newer sheet of an unknown drill cannot
        // hide an older known one. Of sheets graded at the same moment, the later in the list
        // wins.
        if (latest >= 0 && s.gradedAt < when)
            continue;
        // Only a sheet of a drill the table shows.
        if (const auto it = index.find({s.form, s.level}); it != index.end()) {
            latest = static_cast<int>(it->second);
            when = s.gradedAt;
        }
    }
    return latest;
}

QStringList SummaryHeadings()
{
    return {QStringLiteral("ドリル"),         QStringLiteral("レベル"),
            QStringLiteral("やった\nかず"),    QStringLiteral("いちばん\nよい てん"),
            QStringLiteral("まんてんの\nタイム"), QStringLiteral("さいごに\nやった日")};
}

QString LevelText(int level)
{
    // Adds the level to the full-width zero, which gives one character and so holds for levels 1
    // to 9 only.
    return level > 0 ? QString(QChar(u'０' + level)) : kNone;
}

QString DayText(const QDate& day, const QDate& today)
{
    if (day.year() != today.year())
        return QStringLiteral("%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day());
    return QStringLiteral("%1月%2日").arg(day.month()).arg(day.day());
}

QStringList SummaryCells(const SummaryRow& r, const QDate& today)
{
    // Tests whether there is a value, not whether it is zero, so a best score of 0 shows as 0てん
    // and not as the dash.
    const auto or_none = [](const std::optional<int>& v, const char16_t* unit) {
        return v ? QString::number(*v) + QString::fromUtf16(unit) : kNone;
    };
    return {r.drill.title,
            LevelText(r.level),
            r.sheets ? QStringLiteral("%1かい").arg(r.sheets) : kNone,
            or_none(r.bestScore, u"てん"),
            or_none(r.fastestFullMarks, u"びょう"),
            r.lastDay ? DayText(*r.lastDay, today) : kNone};
}

QString RecordsHeading(const RecordsViewInput& input)
{
    // Without a pupil key the shown name goes without さん.
    return input.pupilKey.isEmpty() ? input.pupilShown + QStringLiteral("の きろく")
                                    : input.pupilShown + QStringLiteral("さんの きろく");
}

QString ChartCaption(const SummaryRow& row)
{
    const QString title = QStringLiteral("「%1」").arg(row.drill.title);
    return row.level > 0 ? title + QStringLiteral(" レベル") + LevelText(row.level) : title;
}

QString ChartHeading(const SummaryRow& row, bool practised)
{
    return ChartCaption(row) + (practised ? QStringLiteral(" の １日ごとの いちばん よい きろく")
                                          : QStringLiteral(" は まだ やっていません"));
}

QString RecordsNoteText(RecordsNote note)
{
    switch (note) {
    case RecordsNote::Reading:
        return QStringLiteral("よみこんでいます…");
    case RecordsNote::NoneYet:
        return QStringLiteral("まだ きろくが ありません。ドリルで さいてんを すると、ここに のります。");
    case RecordsNote::ThisMachineOnly:
        return QStringLiteral("サーバーに つながらないので、この パソコンの きろくだけ です。");
    }
    return {};
}

} // namespace sansu
