// Every drill's worksheet, its answer key and a graded sheet, as PDF pages
// read back by poppler: the numbers of every problem in reading order, the
// key's answers, the header, the faces carried in the file, and paper
// rules: black ink on white (red for corrections alone), nothing outside
// the margins, no text below 12 points.
#include "support/pdf_pages.h"
#include "support/program_fixture.h"
#include "support/worksheet_numbers.h"

#include "drill_catalogue.h"
#include "frame/fonts.h"
#include "kernel/random_source.h"
#include "printer/worksheet/page_sheet.h"
#include "printer/worksheet/worksheet_pdf.h"
#include "printer/worksheet/worksheet_set.h"
#include "sheet/sheet_checks.h"
#include "worksheets/worksheet_pictures.h"

#include <QTemporaryDir>
#include <cmath>

namespace sansu::test {
namespace {


struct Drawn {
    const DrillEntry* entry;
    Choice choice;
    SheetNumber number;
    Sheet sheet;
};

// Every drill at every choice, drawn from a seed of its own.
std::vector<Drawn> EveryDrill()
{
    std::vector<Drawn> drawn;
    std::uint32_t seed = 1000;
    for (const DrillEntry* entry : DrillCatalogue()) {
        const ModelEntry& model = entry->model;
        const int operations = std::max<int>(1, static_cast<int>(model.operations.size()));
        for (int level = 1; level <= (model.levels ? 3 : 1); ++level) {
            for (int op = 0; op < operations; ++op) {
                const Choice choice{.level = level, .operation = op};
                const DrawPosition at{++seed, 0};
                drawn.push_back({entry, choice, NumberOf(model, choice, at), DrawPageSheet(model, choice, at)});
            }
        }
    }
    return drawn;
}

std::string NameOf(const Drawn& d) { return QString::fromStdU16String(SheetNumberText(d.number)).toStdString(); }

WorksheetInput InputOf(const Drawn& d, Filling filling, Paper paper = Paper::A4)
{
    WorksheetInput input = WorksheetOf(*d.entry, d.sheet, d.number, paper);
    input.filling = filling;
    input.picture = WorksheetPictureOf(d.entry->model.form);
    return input;
}

// The sheet graded with every other answer wrong, as a pupil's sheet comes
// back (the board with three of its boxes posed).
Sheet Graded(const Drawn& d)
{
    const auto model = d.entry->model.make();
    ClockRandomSource random(*d.number.at);
    model->start(d.choice, random);
    for (int posed = 0; posed < 3 && model->poseNext(random); ++posed) {
    }
    std::vector<std::u16string> typed = ExpectedTyped(model->sheet());
    for (std::size_t i = 0; i < typed.size(); i += 2)
        typed[i] = std::u16string(1, u'7');
    model->grade(d.choice, typed);
    return model->sheet();
}

class WorksheetPagesTest : public ::testing::Test {
protected:
    QString write(const std::vector<WorksheetInput>& inputs, Paper paper = Paper::A4)
    {
        std::vector<PageRecording> pages;
        for (const WorksheetInput& in : inputs)
            pages.push_back(DrawWorksheet(in));
        const QString path = dir_.filePath(QStringLiteral("sheet%1.pdf").arg(++written_));
        EXPECT_TRUE(WriteWorksheetPdf(path, pages, paper));
        return path;
    }

private:
    QTemporaryDir dir_;
    int written_ = 0;
};

TEST_F(WorksheetPagesTest, EveryProblemsNumbersStandInReadingOrderAndTheKeyHoldsEveryAnswer)
{
    for (const Drawn& d : EveryDrill()) {
        SCOPED_TRACE(NameOf(d));
        const QString pdf = write({InputOf(d, Filling::Typed), InputOf(d, Filling::Key)});
        ASSERT_EQ(PdfPageCount(pdf), 2);
        const QString sheet = PdfPageText(pdf, 1);
        const QString key = PdfPageText(pdf, 2);
        const QString number = QString::fromStdU16String(SheetNumberText(d.number));
        EXPECT_TRUE(sheet.contains(d.entry->menuTitle()));
        EXPECT_TRUE(sheet.contains(number));
        EXPECT_TRUE(key.contains(number));
        EXPECT_TRUE(key.contains(QStringLiteral("こたえ")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("名前")));
        const QStringList wanted = ShownNumbers(d.sheet, WorksheetHintsFor(d.entry->model.form));
        ASSERT_FALSE(wanted.isEmpty());
        QString missing;
        EXPECT_TRUE(InOrder(wanted, NumbersIn(sheet), &missing)) << "the sheet misses " << missing.toStdString();
        EXPECT_TRUE(InOrder(wanted, NumbersIn(key), &missing)) << "the key misses " << missing.toStdString();
        EXPECT_TRUE(InOrder(ExpectedNumbers(d.sheet), NumbersIn(key), &missing))
            << "the key misses the answer " << missing.toStdString();
    }
}

// What a graded sheet carries: the score and time, what was typed, and in
// red the answers as Grade shows them.
TEST_F(WorksheetPagesTest, AGradedSheetShowsTheScoreTheTimeAndTheCorrectionsInRed)
{
    for (const Drawn& d : EveryDrill()) {
        if (d.choice.level != 2 && d.entry->model.levels)
            continue;
        SCOPED_TRACE(NameOf(d));
        WorksheetInput graded = InputOf(d, Filling::Graded);
        graded.sheet = Graded(d);
        graded.score = QStringLiteral("%1てん").arg(*graded.sheet.score);
        graded.seconds = QStringLiteral("754");
        WorksheetInput typed = graded;
        typed.filling = Filling::Typed;
        const QString pdf = write({graded, typed});
        const QString text = PdfPageText(pdf, 1);
        EXPECT_TRUE(text.contains(graded.score));
        EXPECT_TRUE(text.contains(QStringLiteral("754")));
        QString missing;
        EXPECT_TRUE(InOrder(ExpectedNumbers(graded.sheet), NumbersIn(text), &missing)) << missing.toStdString();
        for (int page : {1, 2}) {
            const QImage image = PdfPageImage(pdf, page, 75, true);
            ASSERT_FALSE(image.isNull());
            int red = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Black on white, and red where red ink is (its edges paler).
                    const bool grey = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 12;
                    const bool reddish = c.red() > c.green() && std::abs(c.green() - c.blue()) < 8;
                    ASSERT_TRUE(grey || reddish) << "page " << page << " ink of another colour at " << x << "," << y << ": " << c.name().toStdString();
                    red += reddish && c.red() > c.green() + 100 ? 1 : 0;
                }
            }
            if (page == 1) {
                EXPECT_GT(red, 20) << "no correction in red";
            } else {
                EXPECT_EQ(red, 0) << "red on a sheet not graded";
            }
        }
    }
}

// Paper rules, on A4 and B5, for every drill's sheet and key: nothing past
// the 15 mm margins at 600 dpi, no text below 12 points, the program's own
// faces in the file.
TEST_F(WorksheetPagesTest, InkStaysInsideTheMarginsAndNoTextIsBelowTwelvePoints)
{
    for (const Drawn& d : EveryDrill()) {
        if (d.choice.level != 3 && d.entry->model.levels)
            continue; // the largest numbers
        if (d.choice.operation != 0 && d.entry->model.operations.size() > 2)
            continue;
        for (const Paper paper : {Paper::A4, Paper::B5}) {
            SCOPED_TRACE(NameOf(d) + (paper == Paper::A4 ? " A4" : " B5"));
            WorksheetInput graded = InputOf(d, Filling::Graded, paper);
            graded.sheet = Graded(d);
            graded.name = QStringLiteral("やまだ はなこ");
            graded.score = QStringLiteral("%1てん").arg(*graded.sheet.score);
            graded.seconds = QStringLiteral("32767");
            const QString pdf = write({InputOf(d, Filling::Key, paper), graded}, paper);
            const QSizeF size = PaperPoints(paper);
            for (int page = 1; page <= 2; ++page) {
                const QImage image = PdfPageImage(pdf, page, 600);
                ASSERT_FALSE(image.isNull());
                ASSERT_NEAR(image.width(), size.width() / 72 * 600, 2);
                const double margin = kMarginPoints / 72 * 600;
                const int left = static_cast<int>(std::floor(margin));
                const int right = static_cast<int>(std::ceil(image.width() - margin));
                const int bottom = static_cast<int>(std::ceil(image.height() - margin));
                const auto blank = [&](int y, int from, int to) {
                    const uchar* row = image.constScanLine(y);
                    for (int x = from; x < to; ++x)
                        if (row[x] < 250)
                            return false;
                    return true;
                };
                for (int y = 0; y < image.height(); ++y) {
                    const bool outside = y < left || y >= bottom;
                    ASSERT_TRUE(outside ? blank(y, 0, image.width())
                                        : blank(y, 0, left) && blank(y, right, image.width()))
                        << "page " << page << ": ink outside the margins in the row " << y;
                }
                for (const PdfWord& w : PdfPageWords(pdf, page))
                    EXPECT_GE(w.box.height(), 11.99) << "page " << page << ": " << w.text.toStdString();
            }
            // The program's own copies of its faces, or the installed ones in a build without them.
            const QString faces = OwnFontFolder().isEmpty() ? QStringLiteral("IPA") : QStringLiteral("Sansu");
            for (const PdfFont& font : PdfFonts(pdf)) {
                EXPECT_TRUE(font.embedded) << font.name.toStdString();
                EXPECT_TRUE(font.name.startsWith(faces)) << font.name.toStdString();
            }
        }
    }
}

} // namespace
} // namespace sansu::test
