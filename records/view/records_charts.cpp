#include "records/view/records_charts.h"

#include "frame/control_def.h"
#include "frame/twips.h"
#include "records/view/records_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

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
        days << DayText(it->day, today) + QLatin1Char(' ') + QString::number(ChartValue(*it, kind)) + unit;
    return days.join(QStringLiteral("、"));
}

} // namespace

void PaintChart(QPainter& painter, const QRectF& where, const std::vector<DayPoint>& points, ChartKind kind,
                const QDate& today)
{
    const ChartScale scale = ScaleFor(points, kind, today);
    painter.save();
    painter.fillRect(where, Qt::white);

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

    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRectF(where.left(), where.top() + gap, where.width(), title.height()), Qt::AlignCenter,
                     ChartTitle(kind));
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }

    const auto days = static_cast<double>(std::max<qint64>(1, scale.firstDay.daysTo(scale.lastDay)));
    const auto x = [&](const QDate& day) {
        return plot.left() + plot.width() * static_cast<double>(scale.firstDay.daysTo(day)) / days;
    };
    const auto y = [&](double value) {
        return plot.bottom() - plot.height() * (value - scale.low) / (scale.high - scale.low);
    };

    // A pixel of the screen: on paper, three quarters of a point.
    const double pixel = label.height() / QFontMetricsF(labelFont).height();
    painter.setFont(labelFont);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int value = scale.top * quarter / 4;
        painter.fillRect(QRectF(plot.left(), std::round(y(value)), plot.width(), pixel), QColor(kGrid));
        painter.setPen(QColor(kLabel));
        painter.drawText(QRectF(where.left(), y(value) - label.height() / 2, plot.left() - where.left() - gap,
                                label.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    for (const QDate& day : scale.labelDays) {
        painter.fillRect(QRectF(std::round(x(day)), plot.top(), pixel, plot.height()), QColor(kGrid));
        painter.setPen(QColor(kLabel));
        painter.drawText(QRectF(x(day) - dayRoom, plot.bottom() + gap, 2 * dayRoom, label.height()),
                         Qt::AlignCenter, QStringLiteral("%1/%2").arg(day.month()).arg(day.day()));
    }
    painter.fillRect(QRectF(plot.left(), std::round(plot.bottom()), plot.width(), pixel), QColor(kAxis));
    painter.fillRect(QRectF(std::round(plot.left()), plot.top(), pixel, plot.height()), QColor(kAxis));

    // The line and the days' marks, smooth (the lines of the grid are
    // straight across and up, and sharp without).
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(kind == ChartKind::Score ? rgb::red : rgb::blue);
    QPolygonF line;
    for (const DayPoint& p : points)
        line << QPointF(x(p.day), y(ChartValue(p, kind)));
    painter.setPen(QPen(colour, kLine * pixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF& at : line)
        painter.drawEllipse(at, kMark * pixel, kMark * pixel);
    painter.restore();
}

ChartView::ChartView(ChartKind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
}

void ChartView::setPoints(std::vector<DayPoint> points)
{
    points_ = std::move(points);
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
    if (given_)
        PaintChart(painter, where, points_, kind_, QDate::currentDate());
    else
        painter.fillRect(where, Qt::white);
}

} // namespace sansu
