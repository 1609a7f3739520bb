// じこベスト: after Grade, the drill window says so when the sheet beats the
// pupil's own best of that drill and level, in a records notice; nothing
// when it does not.
#include "support/program_fixture.h"

#include "records/records_store.h"
#include "shell/notice.h"

namespace sansu::test {
namespace {

class PersonalBestTest : public ProgramFixture {};

TEST_F(PersonalBestTest, ASheetThatBeatsThePupilsOwnBestIsSaidOnItsWindow)
{
    QWidget* login = open("frmLogin");
    type(login, "txtUserName", QStringLiteral("じこベストの たろう"));
    click(login, "cmdOK");
    settle();
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    ASSERT_NE(form, nullptr);
    const struct {
        int score;
        int seconds;
        const char* said; // nullptr: nothing
    } sheets[] = {
        {60, 300, nullptr}, // the first: nothing to beat
        {80, 280, "じこベスト！ 80てん"},
        {70, 200, nullptr},
        {100, 250, "じこベスト！ 100てん"},
        {100, 238, "じこベスト！ まえより 12びょう はやい"},
        {100, 240, nullptr},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.score * 1000 + s.seconds);
        Notice::showAtFoot(form, Notice::Kind::Records, QString())->hide();
        program.sheetGraded({.form = QStringLiteral("Form3"), .level = 1, .operation = {},
                             .score = static_cast<std::int16_t>(s.score), .most = 100,
                             .seconds = static_cast<std::int16_t>(s.seconds)},
                            form);
        ASSERT_TRUE(program.records().waitForIdle(30000));
        settle();
        auto* notice = form->findChild<QLabel*>(QStringLiteral("RecordsNotice"));
        ASSERT_NE(notice, nullptr);
        if (s.said) {
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), QString::fromUtf8(s.said));
        } else {
            EXPECT_FALSE(notice->isVisible()) << notice->text().toStdString();
        }
    }
}

} // namespace
} // namespace sansu::test
