#include "records/view/records_summary.h"

#include "records/local_times.h"

#include <algorithm>
#include <map>

namespace sansu {
namespace {

const QString kNone = QStringLiteral("－");


// Better: a higher score, then a shorter time.
bool Better(const SheetRecord& a, const DayPoint& b) { return a.score > b.score || (a.score == b.score && a.seconds < b.seconds); }

} // namespace

std::vector<SummaryRow> SummaryRows(const std::vector<DrillInfo>& drills, const std::vector<SheetRecord>& sheets)
{
    std::vector<SummaryRow> rows;
    std::map<std::pair<QString, int>, std::size_t> index;
    for (const DrillInfo& d : drills) {
        for (int level = d.hasLevel ? 1 : 0; level <= (d.hasLevel ? 3 : 0); ++level) {
            index[{d.form, level}] = rows.size();
            SummaryRow row;
            row.drill = d;
            row.level = level;
            rows.push_back(row);
        }
    }
    LocalTimes times;
    for (const SheetRecord& s : sheets) {
        const auto it = index.find({s.form, s.level});
        if (it == index.end())
            continue; // a drill this program does not have
        SummaryRow& r = rows[it->second];
        ++r.sheets;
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
        auto it = std::lower_bound(points.begin(), points.end(), day,
                                   [](const DayPoint& p, const QDate& d) { return p.day < d; });
        if (it == points.end() || it->day != day)
            points.insert(it, {day, s.score, s.most, s.seconds});
        else if (Better(s, *it))
            *it = {day, s.score, s.most, s.seconds};
    }
    return points;
}

int LatestRow(const std::vector<SummaryRow>& rows, const std::vector<SheetRecord>& sheets)
{
    int latest = -1;
    qint64 when = 0;
    for (const SheetRecord& s : sheets) {
        if (latest >= 0 && s.gradedAt < when)
            continue;
        // Only a sheet of a drill the table shows.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].drill.form == s.form && rows[i].level == s.level) {
                latest = static_cast<int>(i);
                when = s.gradedAt;
            }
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
    return input.pupilKey.isEmpty() ? input.pupilShown + QStringLiteral("の きろく")
                                    : input.pupilShown + QStringLiteral("さんの きろく");
}

QString ChartCaption(const SummaryRow& row)
{
    const QString title = QStringLiteral("「%1」").arg(row.drill.title);
    return row.level > 0 ? title + QStringLiteral(" レベル") + LevelText(row.level) : title;
}

} // namespace sansu
