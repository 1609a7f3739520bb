#include "records/view/records_report.h"

#include "frame/fonts.h"
#include "records/export_file.h"
#include "records/local_times.h"
#include "records/view/records_charts.h"
#include "records/view/records_summary.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace sansu {
namespace {

// The page in points (72 to the inch), A4 with 40-point margins.
constexpr int kWidth = 515;
constexpr int kHeight = 762;
constexpr int kHeadingHeight = 52; // the pupil's name and the date, on every page
constexpr int kFootHeight = 24;    // ページ n / N
constexpr int kRowHeight = 16;
constexpr int kHeaderRowHeight = 20;
constexpr int kChartHeight = 180;
constexpr int kChartBlock = 26 + kChartHeight + 20; // caption, chart, air
// A chart block is 250 points high with its caption, so three take 750 of the page's 762.
constexpr int kChartsPerPage = 3;
// The widths add up to kWidth (515). DrawRow looks them up by cell number, so a new column in
// SummaryHeadings and SummaryCells needs a width here too.
const int kColumns[] = {175, 40, 60, 70, 80, 90}; // the table's column widths

constexpr int kRowsPerPage = (kHeight - kHeadingHeight - kFootHeight - kHeaderRowHeight - kRowHeight) / kRowHeight;

// The heading: the name shortened with "…" where it would run past the
// date, so that "さんの きろく" and the date stay whole.
void DrawHeading(QPainter& painter, const RecordsViewInput& input, int page, int pages)
{
    const QDate today = QDate::currentDate();
    const QString date = QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
    const QFont small = DesignFont(Face::Gothic, 9, false);
    painter.setFont(small);
    const double dateWidth = QFontMetricsF(small, painter.device()).horizontalAdvance(date);
    painter.drawText(QRectF(0, 28, kWidth, 16), Qt::AlignRight | Qt::AlignVCenter, date);

    const QFont big = DesignFont(Face::Gothic, 16, true);
    painter.setFont(big);
    const QFontMetricsF metrics(big, painter.device());
    RecordsViewInput unnamed = input;
    unnamed.pupilShown.clear();
    const QString suffix = RecordsHeading(unnamed);
    RecordsViewInput shown = input;
    shown.pupilShown = metrics.elidedText(input.pupilShown, Qt::ElideRight,
                                          kWidth - dateWidth - 12 - metrics.horizontalAdvance(suffix));
    painter.drawText(QRectF(0, 0, kWidth - dateWidth - 12, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     RecordsHeading(shown));

    painter.setFont(small);
    painter.drawText(QRectF(0, kHeight - kFootHeight + 8, kWidth, kFootHeight - 8), Qt::AlignCenter,
                     QStringLiteral("ページ %1 / %2").arg(page).arg(pages));
}

void DrawRow(QPainter& painter, int y, int height, const QStringList& cells, const QColor& fill)
{
    int x = 0;
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (int c = 0; c < cells.size(); ++c) {
        const QRect cell(x, y, kColumns[c], height);
        painter.fillRect(cell, fill);
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QRect room = cell.adjusted(4, 0, -4, 0);
        painter.drawText(room, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                         metrics.elidedText(cells[c], Qt::ElideRight, room.width()));
        x += kColumns[c];
    }
}

void DrawTableHeader(QPainter& painter, int y)
{
    painter.setFont(DesignFont(Face::Gothic, 8, true));
    QStringList headings = SummaryHeadings();
    headings.replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
    DrawRow(painter, y, kHeaderRowHeight, headings, QColor(0xc0, 0xc0, 0xff));
}

// The first and last day of the pupil's sheets: every chart of the report spans them.
std::optional<std::pair<QDate, QDate>> DaysOf(const std::vector<SheetRecord>& sheets)
{
    if (sheets.empty())
        return std::nullopt;
    LocalTimes times;
    return std::pair{times.day(sheets.front().gradedAt), times.day(sheets.back().gradedAt)};
}

// Draws one pupil's report from the page the painter is on (a new one
// after `pagesBefore` pages of the file); its pages are counted on their own.
// Returns the pages drawn.
int DrawReport(QPdfWriter& pdf, QPainter& painter, const RecordsViewInput& input, const PupilHistory& history,
               int pagesBefore)
{
    const std::vector<SummaryRow> rows = SummaryRows(input.drills, history.sheets);
    std::vector<const SummaryRow*> practised;
    for (const SummaryRow& r : rows)
        if (r.sheets > 0)
            practised.push_back(&r);
    // The pages are counted before the first is drawn: each says which of how many it is.
    const int tablePages = static_cast<int>((rows.size() + kRowsPerPage - 1) / kRowsPerPage);
    const int chartPages = static_cast<int>((practised.size() + kChartsPerPage - 1) / kChartsPerPage);
    const int pages = std::max(1, tablePages + chartPages);
    int page = 0;
    const auto newPage = [&] {
        if (page > 0 || pagesBefore > 0)
            pdf.newPage();
        ++page;
        painter.setPen(Qt::black);
        DrawHeading(painter, input, page, pages);
    };
    const QDate today = QDate::currentDate();
    for (std::size_t first = 0; first < rows.size() || page == 0; first += kRowsPerPage) {
        newPage();
        int y = kHeadingHeight;
        DrawTableHeader(painter, y);
        y += kHeaderRowHeight;
        painter.setFont(DesignFont(Face::Gothic, 8.5, false));
        for (std::size_t i = first; i < std::min(rows.size(), first + kRowsPerPage); ++i) {
            DrawRow(painter, y, kRowHeight, SummaryCells(rows[i], today),
                    rows[i].sheets ? QColor(Qt::white) : QColor(0xf0, 0xf0, 0xf0));
            y += kRowHeight;
        }
        if (first + kRowsPerPage >= rows.size() && history.leftOut > 0) {
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, y + 4, kWidth, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             RecordsNoteText(RecordsNote::LeftOut, history.leftOut));
        }
        if (rows.empty())
            break;
    }

    const auto days = DaysOf(history.sheets);
    for (std::size_t i = 0; i < practised.size(); ++i) {
        const int onPage = static_cast<int>(i % kChartsPerPage);
        if (onPage == 0)
            newPage();
        const SummaryRow& r = *practised[i];
        const int y = kHeadingHeight + onPage * kChartBlock;
        painter.setPen(Qt::black);
        painter.setFont(DesignFont(Face::Gothic, 11, true));
        painter.drawText(QRect(0, y, kWidth, 24), Qt::AlignLeft | Qt::AlignVCenter, ChartCaption(r));
        PaintChart(painter, QRectF(0, y + 26, kWidth / 2.0 - 6, kChartHeight), DaySeries(history.sheets, r.key()),
                   ChartKind::Score, today, days);
        PaintChart(painter, QRectF(kWidth / 2.0 + 6, y + 26, kWidth / 2.0 - 6, kChartHeight),
                   FullMarkSeries(history.sheets, r.key()), ChartKind::Time, today, days);
    }
    return page;
}

// The writer of a report file, A4 portrait in points.
void SetUpPdf(QPdfWriter& pdf, const QString& title)
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
    pdf.setResolution(72);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("sansu6"));
}

} // namespace

QString WriteReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath)
{
    return WriteReports({{input, history}}, pdfPath);
}

QString WriteReports(const std::vector<PupilReport>& pupils, const QString& pdfPath)
{
    if (pupils.empty())
        return QStringLiteral("no pupil's report to write");
    // Drawn in memory and written whole: a disk that runs full leaves no
    // cut-off report, and the file is the user's alone.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    SetUpPdf(pdf, pupils.size() == 1 ? RecordsHeading(pupils.front().input) : QStringLiteral("みんなの きろく"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return QStringLiteral("cannot draw the report");
    int pages = 0;
    for (const PupilReport& p : pupils)
        pages += DrawReport(pdf, painter, p.input, p.history, pages);
    if (!painter.end() || bytes.isEmpty())
        return QStringLiteral("cannot draw the report");
    return WriteExportFile(pdfPath, bytes);
}

} // namespace sansu
