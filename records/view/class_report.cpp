#include "records/view/class_report.h"

#include "frame/fonts.h"
#include "records/export_file.h"
#include "records/view/class_grid.h"
#include "records/view/records_notes.h"
#include "records/view/records_summary.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace sansu {
namespace {

// The page in points (72 to the inch), A4 landscape with 30-point margins:
// the painter draws nothing outside this box.
constexpr double kWidth = 842 - 60;
constexpr double kHeight = 595 - 60;
constexpr double kHeadingHeight = 44; // the class, the period and the day made, on every page
constexpr double kLegendHeight = 22;  // the bands, on every page of the grid
constexpr double kFootHeight = 16;    // ページ n / N
constexpr double kGridHeadHeight = 40; // the drills' titles
constexpr double kGridRowHeight = 26;
constexpr double kNameWidth = 104;
constexpr double kLineHeadHeight = 20;
constexpr double kLineRowHeight = 15;
constexpr double kNoteHeight = 20; // the line of sheets left out, and the air above it
constexpr double kGap = 14; // between the grid and the lines that follow it on one page
// The lines begin below the grid only when this many fit there (or all
// do); else on a page of their own, rather than a stray few.
constexpr std::size_t kFewestLines = 5;
const double kLineColumns[] = {222, 130, 130, 150, 150}; // the pupils' lines, the page's width

const QColor kRule(0x90, 0x90, 0x90);
const QColor kHeadGround(0xc0, 0xc0, 0xff); // as the pupil's report heads its table

QString DateText(const QDate& day) { return QStringLiteral("%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day()); }

QString PeriodText(const ClassReportInput& input)
{
    const QString from = input.from.isValid() ? DateText(input.from) : QStringLiteral("はじめ");
    const QString to = input.to.isValid() ? DateText(input.to) : QStringLiteral("いま");
    return QStringLiteral("きかん： %1 〜 %2").arg(from, to);
}

QStringList LineHeadings()
{
    return {QStringLiteral("なまえ"), QStringLiteral("やった かず"), QStringLiteral("れんしゅうした 日"),
            QStringLiteral("さいごに やった日"), QStringLiteral("100てんの ドリル")};
}

QStringList LineCells(const ClassGridRow& row, int drills, const QDate& today)
{
    return {row.pupilShown, QStringLiteral("%1かい").arg(row.sheets), QStringLiteral("%1日").arg(row.daysPractised),
            row.lastDay ? DayText(*row.lastDay, today) : QStringLiteral("－"),
            QStringLiteral("%1 / %2").arg(row.drillsAtFull).arg(drills)};
}

// What goes on one page: a run of the grid's rows, then a run of the lines.
struct Page {
    std::size_t gridFirst = 0, gridCount = 0;
    std::size_t lineFirst = 0, lineCount = 0;
};

// The rows on each page, of `count` rows at most `most` to a page: shared
// evenly among the pages they need (14, 13 and 13 of 40), so that no page
// holds a stray row or two.
std::size_t EvenShare(std::size_t count, std::size_t most)
{
    const std::size_t pages = most ? (count + most - 1) / most : 0;
    return pages ? (count + pages - 1) / pages : 0;
}

// The pages, counted before the first is drawn so that each says which of
// how many it is. The grid's heading row and the lines' heading row are
// drawn again on every page their rows run onto.
std::vector<Page> PagesFor(std::size_t pupils, bool note)
{
    const double room = kHeight - kHeadingHeight - kFootHeight;
    const auto gridRows = static_cast<std::size_t>((room - kLegendHeight - kGridHeadHeight) / kGridRowHeight);
    const std::size_t perPage = EvenShare(pupils, gridRows);
    std::vector<Page> pages;
    for (std::size_t first = 0; first < pupils; first += perPage)
        pages.push_back({first, std::min(perPage, pupils - first), 0, 0});
    if (pages.empty())
        pages.push_back({});
    double used = pages.back().gridCount > 0
                      ? kLegendHeight + kGridHeadHeight + static_cast<double>(pages.back().gridCount) * kGridRowHeight + kGap
                      : 0;
    for (std::size_t first = 0; first < pupils;) {
        auto fits = static_cast<std::size_t>(std::max(0.0, (room - used - kLineHeadHeight) / kLineRowHeight));
        if (fits == 0 || (fits < kFewestLines && fits < pupils - first)) {
            pages.push_back({});
            used = 0;
            continue;
        }
        fits = used == 0 ? EvenShare(pupils - first, fits) : std::min(fits, pupils - first);
        pages.back().lineFirst = first;
        pages.back().lineCount = fits;
        first += fits;
        // A page holds one run of lines: the next, if any, begins a page.
        used = first < pupils ? room : used + kLineHeadHeight + static_cast<double>(fits) * kLineRowHeight;
    }
    // The line of sheets left out, under the last line.
    if (note && used + kNoteHeight > room)
        pages.push_back({});
    return pages;
}

// The font of `size` points, made smaller (down to `least`) until `text` fits `width`.
QFont FittedFont(const QPainter& painter, double size, double least, bool bold, const QString& text, double width)
{
    QFont font = DesignFont(Face::Gothic, size, bold);
    while (size > least && QFontMetricsF(font, painter.device()).horizontalAdvance(text) > width) {
        size -= 0.5;
        font = DesignFont(Face::Gothic, size, bold);
    }
    return font;
}

void DrawText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void DrawHeading(QPainter& painter, const ClassReportInput& input, int pupils, int page, int pages)
{
    painter.setPen(Qt::black);
    const QFont small = DesignFont(Face::Gothic, 9, false);
    painter.setFont(small);
    const QString made = QStringLiteral("つくった日 %1").arg(DateText(QDate::currentDate()));
    const double madeWidth = QFontMetricsF(small, painter.device()).horizontalAdvance(made) + 12;
    painter.drawText(QRectF(0, 0, kWidth, 24), Qt::AlignRight | Qt::AlignVCenter, made);
    painter.setFont(DesignFont(Face::Gothic, 10, false));
    painter.drawText(QRectF(0, 24, kWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     PeriodText(input) + QStringLiteral("　　%1人").arg(pupils));
    // The class's name may be long (up to a thousand characters): it gives
    // way with "…" before the date does.
    painter.setFont(DesignFont(Face::Gothic, 15, true));
    DrawText(painter, QRectF(0, 0, kWidth - madeWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
             input.classShown + QStringLiteral("の きろく"));
    painter.setFont(small);
    painter.drawText(QRectF(0, kHeight - kFootHeight, kWidth, kFootHeight), Qt::AlignCenter | Qt::AlignBottom,
                     QStringLiteral("ページ %1 / %2").arg(page).arg(pages));
}

// A cell's ground and rule.
void DrawBox(QPainter& painter, const QRectF& box, const QColor& ground)
{
    painter.fillRect(box, ground);
    painter.setPen(QPen(kRule, 0.5));
    painter.drawRect(box);
    painter.setPen(Qt::black);
}

void DrawLegend(QPainter& painter, double y)
{
    painter.setFont(DesignFont(Face::Gothic, 9, false));
    const QFontMetricsF metrics(painter.font(), painter.device());
    double x = 0;
    for (const ScoreBand band : kScoreBands) {
        const QRectF swatch(x, y + 3, 22, 15);
        DrawBox(painter, swatch, QColor::fromRgb(BandColour(band)));
        painter.drawText(swatch, Qt::AlignCenter, BandMark(band));
        const QString words = BandLegend(band);
        painter.drawText(QRectF(x + 26, y, kWidth, 21), Qt::AlignLeft | Qt::AlignVCenter, words);
        x += 26 + metrics.horizontalAdvance(words) + 22;
    }
}

double DrillWidth(std::size_t drills)
{
    return drills ? std::min(60.0, (kWidth - kNameWidth) / static_cast<double>(drills)) : 0;
}

void DrawGridHead(QPainter& painter, const std::vector<DrillInfo>& drills, double y)
{
    const double w = DrillWidth(drills.size());
    painter.setFont(DesignFont(Face::Gothic, 9, true));
    DrawBox(painter, QRectF(0, y, kNameWidth, kGridHeadHeight), kHeadGround);
    painter.drawText(QRectF(4, y, kNameWidth - 8, kGridHeadHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("なまえ"));
    painter.setFont(DesignFont(Face::Gothic, 7.5, true));
    for (std::size_t d = 0; d < drills.size(); ++d) {
        const QRectF box(kNameWidth + static_cast<double>(d) * w, y, w, kGridHeadHeight);
        DrawBox(painter, box, kHeadGround);
        painter.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, drills[d].title);
    }
}

void DrawGridRow(QPainter& painter, const ClassGridRow& row, double y)
{
    const double w = DrillWidth(row.cells.size());
    DrawBox(painter, QRectF(0, y, kNameWidth, kGridRowHeight), Qt::white);
    painter.setFont(DesignFont(Face::Gothic, 10, false));
    DrawText(painter, QRectF(4, y, kNameWidth - 8, kGridRowHeight), Qt::AlignLeft | Qt::AlignVCenter, row.pupilShown);
    const QFont sheets = DesignFont(Face::Gothic, 7.5, false);
    for (std::size_t d = 0; d < row.cells.size(); ++d) {
        const ClassGridCell& cell = row.cells[d];
        const QRectF box(kNameWidth + static_cast<double>(d) * w, y, w, kGridRowHeight);
        DrawBox(painter, box, QColor::fromRgb(BandColour(cell.band())));
        const QRectF inside = box.adjusted(1, 1, -1, -1);
        // The score keeps its size in every cell it fits; only a wider one
        // (12/12 of the board) is set a little smaller.
        painter.setFont(FittedFont(painter, 8.5, 7, false, CellScoreText(cell), inside.width() - 1));
        const QRectF top(inside.left(), inside.top(), inside.width(), cell.sheets ? 13 : inside.height());
        DrawText(painter, top, Qt::AlignCenter, CellScoreText(cell));
        if (cell.sheets) {
            painter.setFont(sheets);
            DrawText(painter, QRectF(inside.left(), inside.top() + 13, inside.width(), inside.height() - 13),
                     Qt::AlignCenter, CellSheetsText(cell));
        }
    }
}

void DrawLine(QPainter& painter, const QStringList& cells, double y, double height, const QColor& ground)
{
    double x = 0;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const QRectF box(x, y, kLineColumns[c], height);
        DrawBox(painter, box, ground);
        DrawText(painter, box.adjusted(4, 0, -4, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                 cells[c]);
        x += kLineColumns[c];
    }
}

} // namespace

QString WriteClassReport(const ClassReportInput& input, const ClassSummary& summary, const QString& pdfPath)
{
    // Drawn in memory and written whole (as the pupil's report is): a disk
    // that runs full leaves no cut-off report, and the file is the user's alone.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(30, 30, 30, 30),
                                  QPageLayout::Point));
    pdf.setResolution(72);
    pdf.setTitle(input.classShown + QStringLiteral("の きろく"));
    pdf.setCreator(QStringLiteral("sansu6"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return QStringLiteral("cannot draw the class report");

    const std::vector<ClassGridRow> rows = ClassGridRows(summary, input.drills);
    const std::vector<Page> pages = PagesFor(rows.size(), summary.leftOut > 0);
    const QDate today = QDate::currentDate();
    const int drills = static_cast<int>(input.drills.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            pdf.newPage();
        const Page& page = pages[p];
        DrawHeading(painter, input, static_cast<int>(rows.size()), static_cast<int>(p + 1),
                    static_cast<int>(pages.size()));
        double y = kHeadingHeight;
        if (rows.empty()) {
            painter.setFont(DesignFont(Face::Gothic, 11, false));
            // Never "none" where sheets were there but could not be read.
            painter.drawText(QRectF(0, y, kWidth, 30), Qt::AlignLeft | Qt::AlignVCenter,
                             summary.leftOut > 0 ? RecordsNoteText(RecordsNote::AllLeftOut, summary.leftOut)
                                                 : QStringLiteral("この きかんに やった シートは ありません。"));
            y += 30;
        }
        if (page.gridCount > 0) {
            DrawLegend(painter, y);
            y += kLegendHeight;
            DrawGridHead(painter, input.drills, y);
            y += kGridHeadHeight;
            for (std::size_t i = page.gridFirst; i < page.gridFirst + page.gridCount; ++i, y += kGridRowHeight)
                DrawGridRow(painter, rows[i], y);
            y += kGap;
        }
        if (page.lineCount > 0) {
            painter.setFont(DesignFont(Face::Gothic, 9, true));
            DrawLine(painter, LineHeadings(), y, kLineHeadHeight, kHeadGround);
            y += kLineHeadHeight;
            painter.setFont(DesignFont(Face::Gothic, 9, false));
            for (std::size_t i = page.lineFirst; i < page.lineFirst + page.lineCount; ++i, y += kLineRowHeight)
                DrawLine(painter, LineCells(rows[i], drills, today), y, kLineRowHeight, Qt::white);
        }
        if (p + 1 == pages.size() && summary.leftOut > 0 && !rows.empty()) {
            painter.setFont(DesignFont(Face::Gothic, 9, false));
            painter.drawText(QRectF(0, y + kNoteHeight - kLineRowHeight, kWidth, kLineRowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, RecordsNoteText(RecordsNote::LeftOut, summary.leftOut));
        }
    }
    if (!painter.end() || bytes.isEmpty())
        return QStringLiteral("cannot draw the class report");
    return WriteExportFile(pdfPath, bytes);
}

} // namespace sansu
