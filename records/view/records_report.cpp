#include "records/view/records_report.h"

#include "frame/fonts.h"
#include "records/export_file.h"
#include "records/view/records_charts.h"
#include "records/view/records_summary.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

namespace sansu {
namespace {

// The page in points (72 to the inch), A4 with 40-point margins.
constexpr int kWidth = 515;
constexpr int kHeight = 762;
constexpr int kRowHeight = 16;
constexpr int kChartHeight = 200;
constexpr int kChartsPerPage = 3;
const int kColumns[] = {175, 40, 60, 70, 80, 90}; // the table's column widths

int DrawHeading(QPainter& painter, const RecordsViewInput& input)
{
    painter.setFont(DesignFont(Face::Gothic, 16, true));
    painter.drawText(QRect(0, 0, kWidth, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     RecordsHeading(input));
    painter.setFont(DesignFont(Face::Gothic, 9, false));
    const QDate today = QDate::currentDate();
    painter.drawText(QRect(0, 28, kWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day()));
    return 52;
}

void DrawRow(QPainter& painter, int y, int height, const QStringList& cells, const QColor& fill)
{
    int x = 0;
    for (int c = 0; c < cells.size(); ++c) {
        const QRect cell(x, y, kColumns[c], height);
        painter.fillRect(cell, fill);
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(4, 0, -4, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                         cells[c]);
        x += kColumns[c];
    }
}

int DrawTable(QPainter& painter, int y, const std::vector<SummaryRow>& rows)
{
    painter.setFont(DesignFont(Face::Gothic, 8, true));
    QStringList headings = SummaryHeadings();
    headings.replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
    DrawRow(painter, y, kRowHeight + 4, headings, QColor(0xc0, 0xc0, 0xff));
    y += kRowHeight + 4;
    painter.setFont(DesignFont(Face::Gothic, 8.5, false));
    const QDate today = QDate::currentDate();
    for (const SummaryRow& r : rows) {
        QStringList cells = SummaryCells(r, today);
        if (r.level > 1)
            cells[0].clear();
        DrawRow(painter, y, kRowHeight, cells, r.sheets ? QColor(Qt::white) : QColor(0xf0, 0xf0, 0xf0));
        y += kRowHeight;
    }
    return y;
}

} // namespace

QString WriteReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath)
{
    // Drawn in memory and written whole: a disk that runs full leaves no
    // cut-off report, and the file is the user's alone.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
    pdf.setResolution(72);
    pdf.setTitle(RecordsHeading(input));
    pdf.setCreator(QStringLiteral("sansu6"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return QStringLiteral("cannot draw the report");

    const std::vector<SummaryRow> rows = SummaryRows(input.drills, history.sheets);
    const QDate today = QDate::currentDate();
    DrawTable(painter, DrawHeading(painter, input), rows);

    int onPage = kChartsPerPage;
    for (const SummaryRow& r : rows) {
        if (r.sheets == 0)
            continue;
        if (onPage == kChartsPerPage) {
            pdf.newPage();
            onPage = 0;
        }
        const int y = onPage * (kChartHeight + 50);
        painter.setFont(DesignFont(Face::Gothic, 11, true));
        painter.drawText(QRect(0, y, kWidth, 24), Qt::AlignLeft | Qt::AlignVCenter, ChartCaption(r));
        const std::vector<DayPoint> points = DaySeries(history.sheets, r.drill.form, r.level);
        PaintChart(painter, QRectF(0, y + 26, kWidth / 2.0 - 6, kChartHeight), points, ChartKind::Score, today);
        PaintChart(painter, QRectF(kWidth / 2.0 + 6, y + 26, kWidth / 2.0 - 6, kChartHeight), points, ChartKind::Time,
                   today);
        ++onPage;
    }
    if (!painter.end() || bytes.isEmpty())
        return QStringLiteral("cannot draw the report");
    return WriteExportFile(pdfPath, bytes);
}

} // namespace sansu
