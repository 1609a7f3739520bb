// The teacher's PDF files, as the records window's module writes them: every
// pupil's report in one file, and the class's report.
#include "support/pdf_pages.h"
#include "support/records_history.h"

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

// A file that cannot be written: what went wrong is said, and no file (nor a
// part of one) is left.
TEST(EveryPupilsReport, UnwritablePathLeavesNoFile)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/all.pdf"));
    const std::vector<PupilReport> pupils{Pupil(QStringLiteral("たろう"), 20, 1)};
    EXPECT_NE(View().writeReports(pupils, missing).toStdString(), "");
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
} // namespace sansu::test
