// The charts of the records window and the report, painted as a pupil sees
// them: a mark for each day, at its day's label, higher for more.
#include "records/view/records_charts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace sansu::test {
namespace {

struct Mark {
    double x = 0, y = 0;
};

// The days' marks in `colour`: the columns where the colour runs down for
// longer than the line is thick, each stretch of them one mark.
std::vector<Mark> Marks(const QImage& image, QRgb colour)
{
    std::vector<Mark> marks;
    int firstColumn = -1;
    double ys = 0;
    int columns = 0;
    for (int x = 0; x <= image.width(); ++x) {
        int longest = 0, run = 0, middle = 0;
        for (int y = 0; x < image.width() && y < image.height(); ++y) {
            run = (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                middle = y - run / 2;
            }
        }
        if (longest >= 8) {
            if (firstColumn < 0)
                firstColumn = x;
            ys += middle;
            ++columns;
        } else if (firstColumn >= 0) {
            marks.push_back({(firstColumn + x - 1) / 2.0, ys / columns});
            firstColumn = -1;
            ys = 0;
            columns = 0;
        }
    }
    return marks;
}

// Whether a day's label (dark grey ink at the foot of the chart, darker than
// the axis) lies within a few pixels of `x`.
bool LabelAt(const QImage& image, double x)
{
    int ink = 0;
    for (int row = image.height() - 20; row < image.height(); ++row)
        for (int col = static_cast<int>(x) - 6; col <= static_cast<int>(x) + 6; ++col) {
            const QRgb p = image.pixel(col, row);
            ink += qGray(p) < 0x80 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        }
    return ink >= 3;
}

TEST(RecordsChart, EachDayIsMarkedAtItsLabelHigherForMore)
{
    // Two days practised: better and quicker on the later one.
    const std::vector<DayPoint> points{{QDate(2024, 5, 3), 20, 100, 60}, {QDate(2024, 5, 5), 80, 100, 30}};
    for (const ChartKind kind : {ChartKind::Score, ChartKind::Time}) {
        SCOPED_TRACE(kind == ChartKind::Score ? "score" : "time");
        QImage image(360, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintChart(painter, QRectF(image.rect()), points, kind, QDate(2024, 5, 20));
        }
        const QRgb colour = kind == ChartKind::Score ? 0xFF0000 : 0x0000FF;
        const std::vector<Mark> marks = Marks(image, colour);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_LT(marks[0].x + 20, marks[1].x) << "the days in order, apart";
        if (kind == ChartKind::Score)
            EXPECT_GT(marks[0].y, marks[1].y + 20) << "the better score higher";
        else
            EXPECT_LT(marks[0].y + 20, marks[1].y) << "the quicker time lower";
        for (const Mark& m : marks) {
            EXPECT_TRUE(LabelAt(image, m.x)) << "no day's label under the mark at " << m.x;
            // The days between have their places, without labels here.
            EXPECT_FALSE(LabelAt(image, m.x + (marks[1].x - marks[0].x) / 2))
                << "a label a day from the mark at " << m.x;
        }
    }
}

// Ink of `colour` in the columns from `left` to `right`.
int InkBetween(const QImage& image, QRgb colour, int left, int right)
{
    int ink = 0;
    for (int x = left; x <= right; ++x)
        for (int y = 0; y < image.height(); ++y)
            ink += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return ink;
}

QImage Painted(const std::vector<DayPoint>& points, ChartKind kind, int width = 360)
{
    QImage image(width, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(image.rect()), points, kind, QDate(2024, 8, 20));
    return image;
}

// Days practised close together are joined by the line; a holiday of more
// than a week between them is a gap in it, not a straight line across.
TEST(RecordsChart, AGapOfMoreThanAWeekIsDrawnAsAGap)
{
    const std::vector<DayPoint> points{{QDate(2024, 7, 1), 40, 100, 60}, {QDate(2024, 7, 6), 60, 100, 50},
                                       {QDate(2024, 7, 30), 80, 100, 40}};
    const QImage image = Painted(points, ChartKind::Score);
    const std::vector<Mark> marks = Marks(image, 0xFF0000);
    ASSERT_EQ(marks.size(), 3u);
    constexpr int kPastMark = 10; // a mark's radius and the line's end, in pixels
    EXPECT_GT(InkBetween(image, 0xFF0000, static_cast<int>(marks[0].x) + kPastMark, static_cast<int>(marks[1].x) - kPastMark), 0)
        << "five days apart: joined";
    EXPECT_EQ(InkBetween(image, 0xFF0000, static_cast<int>(marks[1].x) + kPastMark, static_cast<int>(marks[2].x) - kPastMark), 0)
        << "24 days apart: a gap";
}

// A chart of years of days draws what its pixels can show: the line through
// the crowded days, and a mark where a day stands alone between gaps.
TEST(RecordsChart, AChartOfThousandsOfDaysStillShowsADayStandingAlone)
{
    std::vector<DayPoint> points;
    const QDate first(2015, 1, 1);
    for (int d = 0; d < 3000; ++d)
        points.push_back({first.addDays(d), 50 + d % 50, 100, 60 + d % 40});
    points.push_back({first.addDays(3200), 100, 100, 30}); // after a gap of 200 days, alone
    const QImage image = Painted(points, ChartKind::Score);
    const std::vector<Mark> marks = Marks(image, 0xFF0000);
    ASSERT_FALSE(marks.empty());
    EXPECT_GT(marks.back().x, image.width() * 0.8) << "the lone last day has its mark";
    EXPECT_LT(marks.back().y, image.height() / 3.0) << "at its full marks";
    EXPECT_GT(InkBetween(image, 0xFF0000, image.width() / 4, image.width() / 2), 0) << "the crowded days drawn";
}

} // namespace
} // namespace sansu::test
