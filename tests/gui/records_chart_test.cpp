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

} // namespace
} // namespace sansu::test
