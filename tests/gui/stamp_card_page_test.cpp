// The stamp card on paper, read back from PDF by poppler: whose card and
// which month, every day of the month in reading order, a stamp with its
// word in the box of each day practised and nowhere else, what could not be
// read said at the foot, and the paper rules of every printed page: ink
// inside the margins, black on white but for the red stamps, no text below
// 12 points.
#include "support/pdf_pages.h"

#include "printer/worksheet/worksheet_pdf.h"
#include "records/view/stamp_card_page.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

struct CardCase {
    const char* what;
    int year, month;
    std::vector<int> days;
    QString name;
    bool named;
    QString note;
    Paper paper;
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }

const CardCase kCases[] = {
    // Four weeks from a Sunday; six weeks from a Saturday; a month with no stamp.
    {"February 2026", 2026, 2, {1, 2, 14, 28}, QStringLiteral("たろう"), true, {}, Paper::A4},
    {"May 2027", 2027, 5, {1, 8, 9, 10, 17, 31}, QStringLiteral("はなこ"), true, {}, Paper::B5},
    {"no stamp", 2026, 11, {}, QStringLiteral("（なまえなし）"), false, {}, Paper::A4},
    // A name far too long for its line, and a note of what could not be read.
    {"long name, partial", 2027, 1, {3, 4, 5},
     QString(40, QChar(u'あ')), true,
     QStringLiteral("サーバーに つながらないので、この パソコンの きろくだけ です。ほかの パソコンで やった ひは "
                    "スタンプが ないかも しれません。"),
     Paper::A4},
};

class StampCardPageTest : public ::testing::TestWithParam<CardCase> {
protected:
    QString write(const CardCase& c)
    {
        const StampCardPageInput input{.pupilShown = c.name,
                                       .named = c.named,
                                       .month = {c.year, c.month, c.days},
                                       .note = c.note,
                                       .paper = c.paper};
        const QString path = dir_.filePath(QStringLiteral("card.pdf"));
        EXPECT_TRUE(WriteWorksheetPdf(path, {StampCardPage(input)}, c.paper));
        // Kept to be looked at, as the screenshots are.
        if (const QString keep = qEnvironmentVariable("SANSU_SCREENSHOT_DIR"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + QStringLiteral("/stamp-card-%1.pdf").arg(QString::fromUtf8(c.what)));
            QFile::copy(path, keep + QStringLiteral("/stamp-card-%1.pdf").arg(QString::fromUtf8(c.what)));
        }
        return path;
    }

private:
    QTemporaryDir dir_;
};

TEST_P(StampCardPageTest, ShowsTheMonthsDaysWithAStampOnEachDayPractised)
{
    const CardCase& c = GetParam();
    const QString pdf = write(c);
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QString text = PdfPageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("%1年%2月").arg(c.year).arg(c.month))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("スタンプ %1こ").arg(c.days.size())));
    // A name too long for its line is shortened, never carried past the margin.
    const QString whose = c.named ? QStringLiteral("さんの") : QStringLiteral("の");
    if (c.name.size() < 20) {
        EXPECT_TRUE(text.contains(c.name + whose));
    } else {
        EXPECT_TRUE(text.contains(c.name.left(10)));
        EXPECT_TRUE(text.contains(QStringLiteral("…") + whose));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("スタンプカード")));
    // The note whole, across its lines.
    QString joined = text;
    joined.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    EXPECT_TRUE(joined.contains(QString(c.note).remove(QLatin1Char(' '))));

    // The days' figures, below the row of the days of the week: in reading
    // order, each in its weekday's column.
    const std::vector<PdfWord> words = PdfPageWords(pdf, 1);
    const auto sunday = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == QStringLiteral("日"); });
    const auto saturday = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == QStringLiteral("土"); });
    ASSERT_NE(sunday, words.end());
    ASSERT_NE(saturday, words.end());
    const double column = (saturday->box.center().x() - sunday->box.center().x()) / 6;
    const double left = sunday->box.center().x() - column / 2;
    const QDate first(c.year, c.month, 1);
    std::vector<PdfWord> days;
    std::vector<PdfWord> stamps;
    for (const PdfWord& w : words) {
        if (w.box.top() <= sunday->box.bottom())
            continue;
        if (w.text == StampWord())
            stamps.push_back(w);
        else if (bool number = false; w.text.toInt(&number), number)
            days.push_back(w);
    }
    ASSERT_EQ(static_cast<int>(days.size()), first.daysInMonth());
    std::sort(days.begin(), days.end(), [](const PdfWord& a, const PdfWord& b) { return a.text.toInt() < b.text.toInt(); });
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const PdfWord& w = days[static_cast<std::size_t>(d - 1)];
        ASSERT_EQ(w.text.toInt(), d) << "a day twice or missing";
        const int weekday = QDate(c.year, c.month, d).dayOfWeek() % 7;
        EXPECT_EQ(static_cast<int>(std::floor((w.box.left() - left) / column)), weekday) << "day " << d;
        if (d == 1)
            continue;
        const double previous = days[static_cast<std::size_t>(d - 2)].box.top();
        if (weekday == 0) {
            EXPECT_GT(w.box.top(), previous + 10) << "day " << d << " does not begin a new week";
        } else {
            EXPECT_NEAR(w.box.top(), previous, 1) << "day " << d << " is not in its week";
        }
    }
    // In reading order, as a screen reader and a copy of the text take them.
    QStringList expected;
    for (int d = 1; d <= first.daysInMonth(); ++d)
        expected << QString::number(d);
    QString missing;
    EXPECT_TRUE(InOrder(expected, NumbersIn(text), &missing)) << missing.toStdString();
    // One stamp for each day practised, in that day's box: in its column,
    // below its figures and above the next week's.
    const auto columnOf = [&](const PdfWord& w) { return static_cast<int>(std::floor((w.box.center().x() - left) / column)); };
    ASSERT_EQ(stamps.size(), c.days.size());
    std::vector<int> stamped;
    for (const PdfWord& s : stamps) {
        const PdfWord* above = nullptr;
        for (const PdfWord& d : days)
            if (columnOf(d) == columnOf(s) && d.box.bottom() <= s.box.top() + 1 && (!above || d.box.top() > above->box.top()))
                above = &d;
        stamped.push_back(above ? above->text.toInt() : 0);
    }
    std::sort(stamped.begin(), stamped.end());
    EXPECT_EQ(stamped, c.days);
}

TEST_P(StampCardPageTest, KeepsThePaperRules)
{
    const CardCase& c = GetParam();
    const QString pdf = write(c);
    const QImage image = PdfPageImage(pdf, 1, 150, true);
    ASSERT_FALSE(image.isNull());
    const QSizeF paper = PaperPoints(c.paper);
    ASSERT_NEAR(image.width(), paper.width() / 72 * 150, 2);
    const double margin = kMarginPoints / 72 * 150;
    const QRect inside(static_cast<int>(std::floor(margin)), static_cast<int>(std::floor(margin)),
                       static_cast<int>(std::ceil(image.width() - 2 * margin)), static_cast<int>(std::ceil(image.height() - 2 * margin)));
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (!inside.contains(x, y)) {
                ASSERT_GE(std::min({p.red(), p.green(), p.blue()}), 250) << "ink outside the margins at " << x << "," << y;
                continue;
            }
            const bool grey = std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()}) < 12;
            const bool reddish = p.red() > p.green() && std::abs(p.green() - p.blue()) < 8;
            ASSERT_TRUE(grey || reddish) << "ink of another colour at " << x << "," << y << ": " << p.name().toStdString();
            red += reddish && p.red() > p.green() + 100 ? 1 : 0;
        }
    }
    EXPECT_EQ(red > 0, !c.days.empty()) << red << " red pixels";
    for (const PdfWord& w : PdfPageWords(pdf, 1))
        EXPECT_GE(w.box.height(), 11.99) << w.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Months, StampCardPageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CardCase>& info) {
                             std::string name = info.param.what;
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

} // namespace
} // namespace sansu::test
