// The teacher's PDF files, as the records window's module writes them: every
// pupil's report in one file, and the class's report.
#include "support/pdf_pages.h"
#include "support/records_history.h"

#include "records/class_summary.h"
#include "records/records_file.h"
#include "records/records_view.h"
#include "shell/menu_page.h"
#include "shell/records_view_loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

RecordsView& View()
{
    QString error;
    RecordsView* view = LoadRecordsView(&error);
    if (!view)
        ADD_FAILURE() << error.toStdString();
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

// A class of `pupils` pupils over a term, as the records file keeps and
// counts it: a few pupils who practise much, most some, one or two hardly.
ClassSummary RealisticClass(int pupils, const QDate& from, const QDate& to)
{
    static const char* const names[] = {"あおい", "いつき", "うた", "えいた", "おとは", "かいと", "きらら", "くるみ",
                                        "けんた", "こはる", "さくら", "しおん", "すばる", "せな", "そうた", "たくみ",
                                        "ちひろ", "つばさ", "てるみ", "ともや", "なぎさ", "にこ", "ぬい", "ねね",
                                        "のぞみ", "はると", "ひなた", "ふうか", "へいじ", "ほのか"};
    const QTemporaryDir folder;
    FileOpening file = OpenRecordsFile(folder.path());
    EXPECT_TRUE(file.opening.db) << file.opening.error.toStdString();
    const QString inClass = QStringLiteral("6年1組");
    for (int p = 0; p < pupils; ++p) {
        QString name = QString::fromUtf8(names[p % std::size(names)]);
        if (p >= static_cast<int>(std::size(names)))
            name += QString::number(p / std::size(names) + 1);
        if (p == 3)
            name = QStringLiteral("ながいなまえの こどもの なまえは とても ながい");
        const int sheets = p % 7 == 0 ? 400 : p % 11 == 5 ? 6 : 60 + 37 * (p % 5);
        std::vector<SheetRecord> history = RealisticHistory(name, sheets, to.addDays(-(p * 5 % 12)), static_cast<unsigned>(p + 1));
        for (SheetRecord& s : history)
            s.className = inClass;
        EXPECT_TRUE(file.opening.db->insert(history)) << file.opening.db->lastError().toStdString();
    }
    ClassRecords records(*file.opening.db);
    const std::optional<ClassSummary> summary = records.summary(inClass, from, to);
    EXPECT_TRUE(summary) << records.lastError().toStdString();
    return summary.value_or(ClassSummary{});
}

ClassReportInput TermInput()
{
    return {QStringLiteral("6年1組"), QDate(2026, 9, 1), QDate(2026, 12, 20), MenuDrills()};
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
}

} // namespace
} // namespace sansu::test
