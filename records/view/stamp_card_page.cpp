#include "records/view/stamp_card_page.h"

#include "frame/control_def.h"
#include "printer/worksheet/worksheet_ink.h"

#include <QDate>
#include <QPainter>
#include <algorithm>

namespace sansu {
namespace {

const Type kHeading{Face::Gothic, 20, true};
const Type kMonth{Face::Gothic, 28, true};
const Type kCount{Face::Gothic, 16, false};
const Type kWeekday{Face::Gothic, 14, true};
const Type kDay{Face::Gothic, 16, false};
const Type kStamp{Face::Gothic, 12, true};
const Type kNote{Face::Gothic, 12, false};

constexpr double kGrid = 0.75;      // the calendar's lines
constexpr double kRing = 2.0;       // a stamp's ring
constexpr double kWeekdayRow = 26;  // the row of the days of the week
constexpr double kPadding = 5;      // round a day's number in its box
constexpr double kGap = 10;         // between the lines of the top and the calendar
constexpr double kTallest = 1.25;   // a day's box at most this much taller than wide

// `text` where it fits `width`, else shortened with "…" at its end.
QString Fitted(const WorksheetInk& ink, const QString& text, const Type& type, double width)
{
    if (ink.width(text, type) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    QString shown = text;
    while (!shown.isEmpty() && ink.width(shown + ellipsis, type) > width)
        shown.chop(1);
    return shown + ellipsis;
}

// `text` broken into lines no wider than `width`, between any two characters
// (as Japanese breaks), at its blanks where a line would start with one.
QStringList Lines(const WorksheetInk& ink, const QString& text, const Type& type, double width)
{
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (!line.isEmpty() && ink.width(line + c, type) > width) {
            lines << line;
            line.clear();
        }
        if (!(line.isEmpty() && c.isSpace()))
            line += c;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

double LineHeight(const WorksheetInk& ink, const Type& type) { return ink.ascent(type) + ink.descent(type); }

// A stamp: a red ring the size of `box`, "できた" in it.
void DrawStamp(WorksheetInk& ink, const QRectF& box)
{
    ink.picture(
        [diameter = box.width()](QPainter& painter, const QRectF& at) {
            const double scale = at.width() / diameter; // the painter's units to the point
            const double weight = kRing * scale;
            painter.setPen(QPen(QColor(rgb::red), weight));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2));
        },
        box);
    ink.centred(box, StampWord(), kStamp, InkColour::Red);
}

} // namespace

QString StampWord() { return QStringLiteral("できた"); }

PageRecording StampCardPage(const StampCardPageInput& input)
{
    const StampMonth& month = input.month;
    PageRecording page;
    QPicture& commands = page.layers.emplace_back().commands;
    const QRectF ink = InkArea(input.paper);
    page.dpi = commands.logicalDpiY();
    // Whole pixels within the area, as a worksheet's page.
    page.size = QSize(static_cast<int>(ink.width() * page.dpi / 72.0), static_cast<int>(ink.height() * page.dpi / 72.0));
    page.title = QStringLiteral("スタンプカード %1").arg(MonthTitle(month.year, month.month));
    const QDate first(month.year, month.month, 1);
    if (!first.isValid())
        return page;

    QPainter painter(&commands);
    WorksheetInk pen(painter, page.dpi, ink.topLeft());
    const QRectF area = LayoutArea(input.paper);
    pen.clip(area);

    // The pupil's name (shortened where it would not fit whole with the
    // rest of its line) and the month with its count of stamps.
    const QString suffix = input.named ? QStringLiteral("さんの スタンプカード") : QStringLiteral("の スタンプカード");
    const QString name = Fitted(pen, input.pupilShown, kHeading, area.width() - pen.width(suffix, kHeading));
    double y = area.top() + pen.ascent(kHeading);
    pen.text({area.left(), y}, name + suffix, kHeading);
    y += pen.descent(kHeading) + kGap + pen.ascent(kMonth);
    pen.text({area.left(), y}, MonthTitle(month.year, month.month), kMonth);
    const QString count = QStringLiteral("スタンプ %1こ").arg(month.days.size());
    pen.text({area.right() - pen.width(count, kCount), y}, count, kCount);
    const double calendarTop = y + pen.descent(kMonth) + kGap;

    // What could not be read, at the foot, so that the card claims no more than it knows.
    const QStringList note = Lines(pen, input.note, kNote, area.width());
    const double noteHeight = note.isEmpty() ? 0 : kGap + static_cast<double>(note.size()) * LineHeight(pen, kNote);

    // The days in weeks of seven boxes, as tall as the page has room for.
    const int lead = FirstColumn(month.year, month.month);
    const int weeks = WeeksOf(month.year, month.month);
    const double w = area.width() / 7;
    const double h = std::min((area.bottom() - noteHeight - calendarTop - kWeekdayRow) / weeks, kTallest * w);
    const double daysTop = calendarTop + kWeekdayRow;
    const double bottom = daysTop + weeks * h;
    const QStringList names = WeekdayNames();
    for (int c = 0; c < 7; ++c)
        pen.centred(QRectF(area.left() + c * w, calendarTop, w, kWeekdayRow), names[c], kWeekday);
    pen.rect(QRectF(area.left(), calendarTop, area.width(), bottom - calendarTop).adjusted(kGrid / 2, kGrid / 2, -kGrid / 2, -kGrid / 2),
             kGrid);
    pen.line({area.left(), daysTop}, {area.right(), daysTop}, 2 * kGrid);
    for (int c = 1; c < 7; ++c)
        pen.line({area.left() + c * w, calendarTop}, {area.left() + c * w, bottom}, kGrid);
    for (int r = 1; r < weeks; ++r)
        pen.line({area.left(), daysTop + r * h}, {area.right(), daysTop + r * h}, kGrid);

    const double ring = 0.72 * std::min(w, h);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const int place = lead + day - 1;
        const QRectF box(area.left() + (place % 7) * w, daysTop + (place / 7) * h, w, h);
        pen.text({box.left() + kPadding, box.top() + kPadding + pen.ascent(kDay)}, QString::number(day), kDay);
        // The stamp below and right of the number, clear of it.
        if (std::binary_search(month.days.begin(), month.days.end(), day)) {
            const QPointF centre(box.left() + 0.58 * w, box.top() + 0.6 * h);
            DrawStamp(pen, QRectF(centre.x() - ring / 2, centre.y() - ring / 2, ring, ring));
        }
    }

    y = bottom + kGap;
    for (const QString& line : note) {
        pen.text({area.left(), y + pen.ascent(kNote)}, line, kNote);
        y += LineHeight(pen, kNote);
    }
    painter.end();
    return page;
}

} // namespace sansu
