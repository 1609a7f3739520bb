// The teacher's PDF files, as the records window's module writes them: every
// pupil's report in one file, and the class's report.
#include "support/class_report_pages.h"
#include "support/pdf_pages.h"
#include "support/records_history.h"
#include "support/unwritable_folder.h"

#include "records/records_view.h"
#include "records/score_band.h"
#include "records/view/records_notes.h"
#include "shell/menu_page.h"
#include "shell/records_view_loader.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>

namespace sansu::test {
namespace {

RecordsView& View()
{
    QString error;
    RecordsView* view = LoadRecordsView(&error);
    // Every case needs the module: without it the tests cannot go on.
    if (!view)
        qFatal("%s", qPrintable(error));
    return *view;
}

PupilReport Pupil(const QString& name, int sheets, unsigned seed)
{
    PupilReport p;
    p.input = {name, name, MenuDrills()};
    p.history.sheets = RealisticHistory(name, sheets, QDate(2026, 12, 20), seed);
    return p;
}

// Every pupil's report in one file: each pupil's pages as the pupil's own
// report has them, in the order given, the first of them on a page of its own.
TEST(EveryPupilsReport, EachPupilFromANewPage)
{
    const QTemporaryDir dir;
    // Pupils of one page, of a few, and of none practised.
    const std::vector<PupilReport> pupils{Pupil(QStringLiteral("たろう"), 4, 1), Pupil(QStringLiteral("はなこ"), 300, 2),
                                          Pupil(QStringLiteral("じろう"), 0, 3), Pupil(QStringLiteral("さくら"), 60, 4)};
    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    ASSERT_EQ(View().writeReports(pupils, all).toStdString(), "");

    int page = 0;
    for (const PupilReport& p : pupils) {
        const QString own = dir.filePath(p.input.pupilKey + QStringLiteral(".pdf"));
        ASSERT_EQ(View().writeReport(p.input, p.history, own).toStdString(), "");
        const int pages = PdfPageCount(own);
        for (int i = 1; i <= pages; ++i) {
            const QString text = PdfPageText(all, page + i);
            EXPECT_TRUE(text.contains(p.input.pupilShown + QStringLiteral("さんの"))) << p.input.pupilShown.toStdString()
                                                                                       << " page " << page + i;
            EXPECT_TRUE(text.contains(QStringLiteral("ページ %1 / %2").arg(i).arg(pages))) << text.toStdString();
            for (const PupilReport& other : pupils) {
                if (other.input.pupilKey != p.input.pupilKey) {
                    EXPECT_FALSE(text.contains(other.input.pupilShown + QStringLiteral("さんの")))
                        << "page " << page + i;
                }
            }
        }
        page += pages;
    }
    EXPECT_EQ(PdfPageCount(all), page);
}

ClassReportInput TermInput()
{
    return {QStringLiteral("6年1組"), QDate(2026, 9, 1), QDate(2026, 12, 20), MenuDrills()};
}

// What a pupil's row should show, drill by drill in menu order: {form, mark,
// best score, sheets}; drills not named show the mark of none.
struct CellShown {
    const char* form;
    ScoreBand band;
    const char* score;
    const char* sheets;
};

GridRowWords Expected(const std::vector<CellShown>& shown)
{
    GridRowWords row;
    for (const DrillInfo& d : MenuDrills()) {
        const auto c = std::find_if(shown.begin(), shown.end(), [&](const CellShown& s) { return d.form == QLatin1String(s.form); });
        if (c == shown.end()) {
            row.scores << BandMark(ScoreBand::None);
            continue;
        }
        row.scores << BandMark(c->band) << QString::fromUtf8(c->score);
        row.sheets << QString::fromUtf8(c->sheets);
    }
    return row;
}

// Each cell of the class report is the pupil's best at that drill over
// every level and operation (the greatest share; of two alike the greater
// score), with the sheets of them all, its band's mark and ground, in the
// column of its drill.
TEST(ClassReport, EachCellShowsTheBestOfItsDrillWithItsBandAndMark)
{
    const ClassSummary summary = SummaryOf(
        {"たろう", "はなこ", "じろう"},
        {
            {"たろう", "Form3", 1, "", 4, 100, 100},
            {"たろう", "Form3", 2, "", 3, 80, 100},
            {"たろう", "Form15", 1, "たし算", 2, 70, 100},
            {"たろう", "Form15", 2, "ひき算", 5, 90, 100},
            {"たろう", "Form16", 0, "", 3, 5, 6},
            {"はなこ", "Form6", 3, "", 1, 49, 100},
            {"はなこ", "Form6", 1, "", 2, 40, 100},
            {"はなこ", "Form8", 2, "", 2, 50, 100},
            {"はなこ", "Form16", 0, "", 6, 3, 4},
            {"はなこ", "Form17", 1, "", 1, 0, 0},
            {"はなこ", "Form99", 1, "", 9, 100, 100}, // a drill of a later program: no column
        });
    const std::vector<std::pair<const char*, std::vector<CellShown>>> rows{
        {"たろう",
         {{"Form3", ScoreBand::Full, "100てん", "7かい"},
          {"Form15", ScoreBand::High, "90てん", "7かい"},
          {"Form16", ScoreBand::High, "5/6", "3かい"}}},
        {"はなこ",
         {{"Form6", ScoreBand::Low, "49てん", "3かい"},
          {"Form8", ScoreBand::Middle, "50てん", "2かい"},
          {"Form16", ScoreBand::High, "3/4", "6かい"},
          {"Form17", ScoreBand::Low, "0/0", "1かい"}}},
        {"じろう", {}},
    };
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    ASSERT_EQ(View().writeClassReport(TermInput(), summary, pdf).toStdString(), "");
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const std::vector<PdfWord> words = PdfPageWords(pdf, 1);
    constexpr int dpi = 200;
    const QImage page = PdfPageImage(pdf, 1, dpi, true);
    for (const auto& [name, cells] : rows) {
        SCOPED_TRACE(name);
        const std::optional<GridRowWords> row = GridRowOn(words, QString::fromUtf8(name));
        ASSERT_TRUE(row);
        const GridRowWords expected = Expected(cells);
        EXPECT_EQ(row->scores.join(u' ').toStdString(), expected.scores.join(u' ').toStdString());
        EXPECT_EQ(row->sheets.join(u' ').toStdString(), expected.sheets.join(u' ').toStdString());
        // The grounds, drill by drill: the band a black-and-white print tells by the mark.
        ASSERT_EQ(row->marks.size(), MenuDrills().size());
        for (std::size_t d = 0; d < row->marks.size(); ++d) {
            const std::optional<ScoreBand> ground = GroundBand(page, dpi, row->marks[d]);
            ASSERT_TRUE(ground) << "drill " << d;
            EXPECT_EQ(BandMark(*ground).toStdString(), row->marks[d].text.toStdString()) << "drill " << d;
        }
    }
    // The legend names every band beside its mark.
    const QString text = PdfPageText(pdf, 1);
    for (const ScoreBand band : kScoreBands)
        EXPECT_TRUE(text.contains(BandMark(band) + u' ' + BandLegend(band)) || text.contains(BandMark(band) + u'\n' + BandLegend(band)))
            << BandLegend(band).toStdString();
}

// A class of forty: A4 landscape pages, every pupil's grid row whole on one
// page under the legend and the heading row, then every pupil's line, each
// once and in order; every page numbered of how many, nothing outside the
// margins, no number set smaller than 7 points.
TEST(ClassReport, FortyPupilsBreakCleanlyOnLandscapePages)
{
    const std::vector<DrillInfo> drills = MenuDrills();
    std::vector<QByteArray> names, forms;
    for (const DrillInfo& d : drills)
        forms.push_back(d.form.toUtf8());
    std::vector<SummaryCase> cells;
    std::map<QString, std::vector<CellShown>> shown;
    for (int p = 0; p < 40; ++p) {
        names.push_back(QStringLiteral("せいと%1").arg(p + 1, 2, 10, QLatin1Char('0')).toUtf8());
        for (std::size_t d = 0; d < drills.size(); d += 1 + static_cast<std::size_t>(p % 3)) {
            const int score = (p * 37 + static_cast<int>(d) * 11) % 101;
            cells.push_back({names.back().constData(), forms[d].constData(), 1, "", 1 + p, score, 100});
            shown[QString::fromUtf8(names.back())].push_back(
                {forms[d].constData(), BandOf(score, 100, 1 + p), "", ""});
        }
    }
    std::vector<const char*> pupils;
    for (const QByteArray& n : names)
        pupils.push_back(n.constData());
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("forty.pdf"));
    ASSERT_EQ(View().writeClassReport(TermInput(), SummaryOf(pupils, cells), pdf).toStdString(), "");

    const int pages = PdfPageCount(pdf);
    const std::vector<QSizeF> sizes = PageSizes(pdf);
    ASSERT_EQ(static_cast<int>(sizes.size()), pages);
    for (const QSizeF& size : sizes) {
        EXPECT_NEAR(size.width(), 841.89, 1);
        EXPECT_NEAR(size.height(), 595.28, 1);
    }
    QStringList gridOrder, lineOrder;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<PdfWord> words = PdfPageWords(pdf, page);
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("ページ %1 / %2").arg(page).arg(pages)));
        bool gridHere = false;
        for (const PdfWord& w : words) {
            EXPECT_GE(w.box.left(), 30 - 0.5) << w.text.toStdString();
            EXPECT_LE(w.box.right(), 842 - 30 + 0.5) << w.text.toStdString();
            EXPECT_GE(w.box.top(), 30 - 0.5) << w.text.toStdString();
            EXPECT_LE(w.box.bottom(), 595 - 30 + 0.5) << w.text.toStdString();
            if (w.text.contains(QRegularExpression(QStringLiteral("\\d")))) {
                EXPECT_GE(w.box.height(), 7 - 0.1) << w.text.toStdString();
            }
            if (!w.text.startsWith(QStringLiteral("せいと")))
                continue;
            // A name in the grid has its cells beside it, the sheets on a
            // line of their own below; in the lines, its figures on its own line.
            const GridRowWords row = GridRowAt(words, w);
            if (row.sheets.isEmpty()) {
                lineOrder << w.text;
                continue;
            }
            gridHere = true;
            gridOrder << w.text;
            const std::vector<CellShown>& cells = shown[w.text];
            QStringList marks, expected;
            for (const PdfWord& m : row.marks)
                marks << m.text;
            for (const QString& t : Expected(cells).scores)
                if (!t.isEmpty() && !t.front().isDigit())
                    expected << t;
            EXPECT_EQ(marks.join(u' ').toStdString(), expected.join(u' ').toStdString()) << w.text.toStdString();
            EXPECT_EQ(row.sheets.size(), static_cast<qsizetype>(cells.size())) << w.text.toStdString();
        }
        if (gridHere) {
            // The legend (its words other than a cell's 100てん) and the heading row.
            for (const ScoreBand band : {ScoreBand::High, ScoreBand::Middle, ScoreBand::Low, ScoreBand::None})
                EXPECT_TRUE(text.contains(BandLegend(band))) << BandLegend(band).toStdString();
            EXPECT_TRUE(text.contains(drills.front().title));
        }
    }
    QStringList all;
    for (const QByteArray& n : names)
        all << QString::fromUtf8(n);
    EXPECT_EQ(gridOrder, all);
    EXPECT_EQ(lineOrder, all);
    EXPECT_GT(pages, 1);
}

// What the report cannot show is said, never "nothing": sheets of the
// period that cannot be right are counted under the last line, inside the
// margins even when the lines fill the page; a class with no sheets says so.
TEST(ClassReport, SaysWhatItLeftOut)
{
    struct Case {
        int pupils;
        int leftOut;
        QString said;
    };
    const std::vector<Case> cases{
        {0, 0, QStringLiteral("この きかんに やった シートは ありません。")},
        {0, 3, RecordsNoteText(RecordsNote::AllLeftOut, 3)},
        {2, 4, RecordsNoteText(RecordsNote::LeftOut, 4)},
        {40, 2, RecordsNoteText(RecordsNote::LeftOut, 2)},
        {25, 1, RecordsNoteText(RecordsNote::LeftOut, 1)},
        {30, 1, RecordsNoteText(RecordsNote::LeftOut, 1)}, // the lines fill their page
    };
    const QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pupils);
        std::vector<QByteArray> names;
        for (int p = 0; p < c.pupils; ++p)
            names.push_back(QStringLiteral("せいと%1").arg(p + 1).toUtf8());
        std::vector<const char*> pupils;
        std::vector<SummaryCase> cells;
        for (const QByteArray& n : names) {
            pupils.push_back(n.constData());
            cells.push_back({n.constData(), "Form3", 1, "", 2, 70, 100});
        }
        ClassSummary summary = SummaryOf(pupils, cells);
        summary.leftOut = c.leftOut;
        const QString pdf = dir.filePath(QStringLiteral("class%1.pdf").arg(c.pupils));
        ASSERT_EQ(View().writeClassReport(TermInput(), summary, pdf).toStdString(), "");
        const int last = PdfPageCount(pdf);
        QString before;
        for (int page = 1; page < last; ++page)
            before += PdfPageText(pdf, page);
        EXPECT_FALSE(before.contains(c.said)) << "only under the last line";
        const QString text = PdfPageText(pdf, last);
        EXPECT_TRUE(text.simplified().contains(c.said.simplified())) << text.toStdString();
        if (c.leftOut > 0) {
            EXPECT_FALSE(text.contains(QStringLiteral("ありません"))) << text.toStdString();
        }
        const std::vector<PdfWord> words = PdfPageWords(pdf, last);
        const auto foot = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == QStringLiteral("ページ"); });
        ASSERT_NE(foot, words.end());
        static const QRegularExpression footWord(QStringLiteral("^(ページ|\\d+|/)$"));
        for (const PdfWord& w : words) {
            EXPECT_LE(w.box.bottom(), 595 - 30 + 0.5) << w.text.toStdString();
            // Nothing but ページ n / N at the foot of the page.
            if (w.box.bottom() > foot->box.top()) {
                EXPECT_TRUE(footWord.match(w.text).hasMatch()) << w.text.toStdString();
            }
            for (const PdfWord& o : words) {
                const QRectF both = w.box.intersected(o.box);
                if (&o != &w) {
                    EXPECT_LT(both.width() * both.height(), 1) << w.text.toStdString() << " over " << o.text.toStdString();
                }
            }
        }
    }
}

// A class's name of a thousand characters gives way with "…" to the day the
// report was made, which stays whole, and runs past no margin.
TEST(ClassReport, ALongClassNameGivesWayToTheDay)
{
    ClassReportInput input = TermInput();
    input.classShown = QString(1000, QChar(u'組'));
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    ASSERT_EQ(View().writeClassReport(input, SummaryOf({"たろう"}, {{"たろう", "Form3", 1, "", 2, 70, 100}}), pdf).toStdString(), "");
    const QString text = PdfPageText(pdf, 1);
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(text.contains(QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day())));
    EXPECT_TRUE(text.contains(QStringLiteral("…"))) << text.left(200).toStdString();
    for (const PdfWord& w : PdfPageWords(pdf, 1))
        EXPECT_LE(w.box.right(), 842 - 30 + 0.5) << w.text.left(20).toStdString();
}

// A file that cannot be written, by either writer: what went wrong is said,
// and no file (nor a part of one) is left.
TEST(ClassReport, AFileThatCannotBeWrittenIsSaidAndLeftNoPart)
{
    const std::vector<PupilReport> pupils{Pupil(QStringLiteral("たろう"), 300, 1), Pupil(QStringLiteral("はなこ"), 300, 2)};
    const ClassSummary summary = RealisticClass(12, QDate(2026, 9, 1), QDate(2026, 12, 20));
    const std::vector<std::pair<const char*, std::function<QString(const QString&)>>> writers{
        {"class", [&](const QString& path) { return View().writeClassReport(TermInput(), summary, path); }},
        {"every pupil", [&](const QString& path) { return View().writeReports(pupils, path); }},
    };
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        {
            const QTemporaryDir dir;
            const QString missing = dir.filePath(QStringLiteral("no-such-folder/report.pdf"));
            EXPECT_NE(write(missing).toStdString(), "");
            EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        }
        for (const UnwritableFolder::Kind kind : {UnwritableFolder::Kind::FullFileSystem, UnwritableFolder::Kind::FileSizeLimit}) {
            UnwritableFolder folder(kind);
            if (!folder.unavailable().isEmpty())
                continue; // a full file system needs root; the size limit serves anyone
            const QStringList before = folder.entries();
            EXPECT_NE(write(folder.path() + QStringLiteral("/report.pdf")).toStdString(), "");
            EXPECT_EQ(folder.entries(), before);
        }
    }
}

// The class report as a teacher looks at it, for people to look at like the
// screenshots (SANSU_SCREENSHOT_DIR).
TEST(ClassReport, ARealisticClassForPeopleToLookAt)
{
    const QString dir = qEnvironmentVariable("SANSU_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "SANSU_SCREENSHOT_DIR is not set";
    const ClassReportInput input = TermInput();
    const ClassSummary summary = RealisticClass(30, input.from, input.to);
    ASSERT_EQ(View().writeClassReport(input, summary, QDir(dir).filePath(QStringLiteral("class_report.pdf"))).toStdString(), "");
    // A full class of forty, with sheets that cannot be right.
    ClassSummary forty = RealisticClass(40, input.from, input.to);
    forty.leftOut = 3;
    ASSERT_EQ(View().writeClassReport(input, forty, QDir(dir).filePath(QStringLiteral("class_report_40.pdf"))).toStdString(), "");
    const std::vector<PupilReport> pupils{Pupil(QStringLiteral("たろう"), 120, 1), Pupil(QStringLiteral("はなこ"), 300, 2),
                                          Pupil(QStringLiteral("じろう"), 8, 3)};
    ASSERT_EQ(View().writeReports(pupils, QDir(dir).filePath(QStringLiteral("every_pupils_report.pdf"))).toStdString(), "");
}

} // namespace
} // namespace sansu::test
