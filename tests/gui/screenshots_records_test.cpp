// Pictures of the records window with months of a pupil's sheets, and of the
// records notices. Runs when SANSU_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh); otherwise each case only checks that the window renders.
#include "support/program_fixture.h"
#include "support/records_history.h"
#include "support/test_login_password.h"

#include "records/records_file.h"
#include "records/records_store.h"
#include "shell/notice.h"
#include "shell/records_texts.h"

namespace sansu::test {
namespace {

// Puts a pupil's history straight into the records store, signs in under the same name and grabs
// the records window once it reports that it has loaded. The second case needs no stored sheets:
// it builds the notice texts from given values and shows them on Form3 and Form2.
class ScreenshotsRecords : public ProgramFixture {};

TEST_F(ScreenshotsRecords, RecordsWindowWithMonthsOfSheets)
{
    const QString name = QStringLiteral("たろう");
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(RealisticHistory(name, 320, QDate::currentDate())));
    }
    QWidget* login = open("frmLogin");
    type(login, "txtUserName", name);
    type(login, "txtPassword", TestLoginPassword());
    click(login, "cmdOK");
    QWidget* records = open("Records");
    ASSERT_NE(records, nullptr) << "the records window's module was not built or not found";
    // An unset property reads as false, so a window that never sets it fails here when the limit
    // runs out instead of being grabbed too early.
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));
    saveScreenshot(records, "Records.png");
}

TEST_F(ScreenshotsRecords, RecordsNotices)
{
    QWidget* form = open("Form3");
    Notice::showAtFoot(form, Notice::Kind::Records, RecordsNoticeText(RecordsNotice::MovedAside, 543));
    saveScreenshot(form, "Form3_records_notice.png");
    SheetRecord sheet;
    // Full marks, 100 of 100, with the score flag off below, so the gain passed on is the 12 of
    // fasterBy.
    sheet.score = 100;
    sheet.most = 100;
    Notice::showAtFoot(form, Notice::Kind::Records, PersonalBestText(sheet, {.score = false, .fasterBy = 12}));
    saveScreenshot(form, "Form3_personal_best.png");
    QWidget* menu = open("Form2");
    Notice::showBelow(find(menu, "cmdRecords"), Notice::Kind::Records, RecordsCannotOpenText());
    saveScreenshot(menu, "Form2_records_notice.png");
}

} // namespace
} // namespace sansu::test
