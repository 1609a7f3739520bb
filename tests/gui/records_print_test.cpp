// いんさつ in the records window prints the month its stamp card shows, on
// the program's printer (PDF files here, see the fixture), with the pupil's
// name and a stamp for each day of that month practised, and the notice of
// what became of the page below the button.
#include "support/printed_sheet.h"
#include "support/program_fixture.h"
#include "support/records_history.h"
#include "support/test_login_password.h"

#include "printer/print_outcome.h"
#include "records/records_file.h"
#include "records/view/stamp_card_page.h"
#include "records/view/stamp_month.h"

#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

namespace sansu::test {
namespace {

class RecordsPrintTest : public ProgramFixture {};

TEST_F(RecordsPrintTest, PrintsTheMonthTheStampCardShows)
{
    const QString name = QStringLiteral("たろう");
    const std::vector<SheetRecord> history = RealisticHistory(name, 320, QDate::currentDate());
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(history));
    }
    QWidget* login = open("frmLogin");
    type(login, "txtUserName", name);
    type(login, "txtPassword", TestLoginPassword());
    click(login, "cmdOK");
    settle();
    QWidget* records = open("Records");
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));

    // This month, then the month before it.
    QDate month(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    for (int printed = 1; printed <= 2; ++printed) {
        SCOPED_TRACE(MonthTitle(month.year(), month.month()).toStdString());
        QSignalSpy finished(&program.printService(), &PrintService::finished);
        click(records, "cmdPrint");
        ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000)) << "the page never went through";
        EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::Printed);
        const QString pdf = QStringLiteral("%1/page%2.pdf").arg(printedFolder()).arg(printed);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(SheetCount(pdf), 1);
        const QString text = SheetText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("たろうさんの スタンプカード"))) << text.toStdString();
        EXPECT_TRUE(text.contains(MonthTitle(month.year(), month.month())));
        const StampMonth stamps = StampsOf(history, month.year(), month.month());
        EXPECT_EQ(text.count(StampWord()), static_cast<qsizetype>(stamps.days.size()));
        auto* notice = records->findChild<QLabel*>(QStringLiteral("PrintNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), PrintOutcomeText(PrintOutcome::Printed));
        click(records, "cmdLastMonth");
        month = month.addMonths(-1);
    }
}

} // namespace
} // namespace sansu::test
