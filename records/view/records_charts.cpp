#include "records/view/records_charts.h"

#include "frame/control_def.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "records/view/records_look.h"
#include "records/view/records_spoken.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace sansu {
namespace {

constexpr QRgb kGrid = 0xE0E0E0;
constexpr QRgb kAxis = 0x808080;
constexpr QRgb kLabel = 0x404040;
constexpr double kLine = 2.5; // the line's width, in pixels of the screen
constexpr double kMark = 6;   // a day's mark: its radius, likewise

// What a screen reader says of a chart: its last days, newest first.
QString Described(const std::vector<DayPoint>& points, ChartKind kind)
{
    QStringList days;
    const QDate today = QDate::currentDate();
    const QString unit = kind == ChartKind::Score ? QStringLiteral("てん") : QStringLiteral("びょう");
    for (auto it = points.rbegin(); it != points.rend() && days.size() < 5; ++it)
        days << SpokenDay(it->day, today) + QLatin1Char(' ') + QString::number(ChartValue(*it, kind)) + unit;
    return days.join(QStringLiteral("、"));
}

} // namespace

namespace {

// The plot's points as its pixels can show them: runs of days joined by
// the line (a gap of more than a week parts them), and in each run the days
// that fall within one column of pixels as one stroke up and down through
// their values. However many days a chart holds, it draws no more than its
// width in strokes.
struct Column {
    double x = 0;
    double first = 0, low = 0, high = 0, last = 0;
    int days = 0;
};
using Run = std::vector<Column>;

std::vector<Run> Columns(const std::vector<DayPoint>& points, ChartKind kind,
                         const std::function<double(const QDate&)>& x, const std::function<double(double)>& y)
{
    std::vector<Run> runs;
    const DayPoint* previous = nullptr;
    for (const DayPoint& p : points) {
        const double px = x(p.day);
        const double py = y(ChartValue(p, kind));
        if (!previous || !Joined(*previous, p))
            runs.emplace_back();
        Run& run = runs.back();
        if (!run.empty() && std::floor(run.back().x) == std::floor(px)) {
            Column& c = run.back();
            c.low = std::min(c.low, py);
            c.high = std::max(c.high, py);
            c.last = py;
            ++c.days;
        } else {
            run.push_back({px, py, py, py, py, 1});
        }
        previous = &p;
    }
    return runs;
}

} // namespace

ChartColours ChartColoursIn(Colours colours, ChartKind kind)
{
    // The grid is a ground's shade, the rest inks.
    return {.ground = ShownGround(colours, 0xFFFFFF),
            .title = ShownInk(colours, 0x000000),
            .label = ShownInk(colours, kLabel),
            .grid = ShownGround(colours, kGrid),
            .axis = ShownInk(colours, kAxis),
            .line = ShownInk(colours, kind == ChartKind::Score ? rgb::red : rgb::blue)};
}

void PaintChart(QPainter& painter, const QRectF& where, const std::vector<DayPoint>& points, ChartKind kind,
                const QDate& today, const std::optional<std::pair<QDate, QDate>>& days, Colours colours)
{
    const ChartScale scale = ScaleFor(points, kind, today, days);
    const ChartColours ink = ChartColoursIn(colours, kind);
    painter.save();
    painter.fillRect(where, QColor(ink.ground));

    // The title on top, the values' labels on the left, the days' below;
    // half a day label's room at either end, so that the end labels show whole.
    const QFont titleFont = RecordsTextFont();
    const QFont labelFont = ChartLabelFont();
    const QFontMetricsF title(titleFont, painter.device());
    const QFontMetricsF label(labelFont, painter.device());
    const double gap = label.height() / 3;
    const QString widestDay = QStringLiteral("12/30");
    const double valueRoom = label.horizontalAdvance(QString::number(scale.top)) + 2 * gap;
    const double dayRoom = label.horizontalAdvance(widestDay) / 2 + gap;
    const QRectF plot = where.adjusted(std::max(valueRoom, dayRoom), title.height() + 2 * gap, -dayRoom,
                                       -(label.height() + 2 * gap));

    painter.setPen(QColor(ink.title));
    painter.setFont(titleFont);
    painter.drawText(QRectF(where.left(), where.top() + gap, where.width(), title.height()), Qt::AlignCenter,
                     ChartTitle(kind));
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }

    const auto span = static_cast<double>(std::max<qint64>(1, scale.firstDay.daysTo(scale.lastDay)));
    const auto x = [&](const QDate& day) {
        return plot.left() + plot.width() * static_cast<double>(scale.firstDay.daysTo(day)) / span;
    };
    const auto y = [&](double value) {
        return plot.bottom() - plot.height() * (value - scale.low) / (scale.high - scale.low);
    };

    // A pixel of the screen: on paper, three quarters of a point.
    const double pixel = label.height() / QFontMetricsF(labelFont).height();
    painter.setFont(labelFont);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int value = scale.top * quarter / 4;
        painter.fillRect(QRectF(plot.left(), std::round(y(value)), plot.width(), pixel), QColor(ink.grid));
        painter.setPen(QColor(ink.label));
        painter.drawText(QRectF(where.left(), y(value) - label.height() / 2, plot.left() - where.left() - gap,
                                label.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    for (const QDate& day : scale.labelDays) {
        painter.fillRect(QRectF(std::round(x(day)), plot.top(), pixel, plot.height()), QColor(ink.grid));
        painter.setPen(QColor(ink.label));
        painter.drawText(QRectF(x(day) - dayRoom, plot.bottom() + gap, 2 * dayRoom, label.height()),
                         Qt::AlignCenter, QStringLiteral("%1/%2").arg(day.month()).arg(day.day()));
    }
    painter.fillRect(QRectF(plot.left(), std::round(plot.bottom()), plot.width(), pixel), QColor(ink.axis));
    painter.fillRect(QRectF(std::round(plot.left()), plot.top(), pixel, plot.height()), QColor(ink.axis));
    if (points.empty() && !ChartEmptyText(kind).isEmpty()) {
        painter.setPen(QColor(ink.label));
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, ChartEmptyText(kind));
    }

    // The line and the days' marks, smooth (the lines of the grid are
    // straight across and up, and sharp without). A mark for every day
    // where the days stand apart; where they crowd, the line shows them
    // and only a day standing alone between gaps gets its mark.
    const std::vector<Run> runs = Columns(points, kind, x, y);
    std::size_t columns = 0;
    for (const Run& run : runs)
        columns += run.size();
    const bool apart = static_cast<double>(columns) * 2 * kMark * pixel <= plot.width();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(ink.line);
    painter.setPen(QPen(colour, kLine * pixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPointF> marks;
    for (const Run& run : runs) {
        QPolygonF line;
        for (const Column& c : run) {
            line << QPointF(c.x, c.first);
            if (c.days > 1)
                line << QPointF(c.x, c.low) << QPointF(c.x, c.high) << QPointF(c.x, c.last);
            if (apart || (run.size() == 1 && c.days == 1))
                marks.emplace_back(c.x, c.last);
        }
        if (line.size() > 1)
            painter.drawPolyline(line);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF& at : marks)
        painter.drawEllipse(at, kMark * pixel, kMark * pixel);
    painter.restore();
}

ChartView::ChartView(ChartKind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
}

void ChartView::setPoints(std::vector<DayPoint> points, std::optional<std::pair<QDate, QDate>> days)
{
    points_ = std::move(points);
    days_ = std::move(days);
    given_ = true;
    setAccessibleDescription(Described(points_, kind_));
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Window colour around the chart, as around the table.
    const int air = Twips(120);
    const QRectF where(rect().adjusted(air, air, -air, -air));
    // Until the records are read, only the chart's place.
    const Colours colours = ShownColours();
    if (given_)
        PaintChart(painter, where, points_, kind_, QDate::currentDate(), days_, colours);
    else
        painter.fillRect(where, QColor(ChartColoursIn(colours, kind_).ground));
}

} // namespace sansu
