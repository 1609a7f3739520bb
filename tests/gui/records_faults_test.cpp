// The records window as a pupil sees it when the records cannot be read
// whole: the sheets that can be read, and a note that says what could not;
// never "no records yet" when there are records, or when they cannot be read.
#include "support/frozen_folder.h"
#include "support/program_fixture.h"
#include "support/records_history.h"
#include "support/scoped_environment.h"

#include "records/records_file.h"

#include <QTableWidget>

namespace sansu::test {
namespace {

struct Fault {
    const char* name;
    bool frozen;     // a data folder that cannot be written, holding the pupil's sheets
    bool serverDown; // a school server that does not answer, nothing waiting on the machine
    int shown;       // sheets the table counts
    const char* note;
};

const Fault kFaults[] = {
    {"ReadOnlyFolderWith320Sheets", true, false, 320, "あたらしい きろくを のこせません"},
    {"ServerDownNothingWaiting", false, true, 0, "サーバーに つながらないので、きろくを よめません"},
};

class RecordsFaultsTest : public ProgramFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(RecordsFaultsTest, TheWindowSaysWhatCouldNotBeReadAndShowsWhatCould)
{
    const Fault& fault = GetParam();
    const QString name = QStringLiteral("たろう");
    QTemporaryDir home;
    const ScopedEnvironment data("XDG_DATA_HOME", home.path().toLocal8Bit());
    const ScopedEnvironment server("SANSU_RECORDS_DATABASE",
                                   fault.serverDown ? "host=" + QFile::encodeName(home.filePath(QStringLiteral("none"))) + " dbname=x"
                                                    : QByteArray());
    std::unique_ptr<FrozenFolder> frozen;
    if (fault.frozen) {
        {
            const FileOpening file = OpenRecordsFile(RecordsFolder());
            ASSERT_TRUE(file.opening.db);
            ASSERT_TRUE(file.opening.db->insert(RealisticHistory(name, 320, QDate::currentDate())));
        }
        frozen = std::make_unique<FrozenFolder>(RecordsFolder());
        ASSERT_TRUE(frozen->frozen()) << frozen->how().toStdString();
    }
    QWidget* login = open("frmLogin");
    type(login, "txtUserName", name);
    click(login, "cmdOK");
    settle();
    click(window("Form1"), "cmdRecords");
    QWidget* records = window("Records");
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));

    auto* table = find<QTableWidget>(records, "tblRecords");
    int shown = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        shown += table->item(r, 2)->text().remove(QStringLiteral("かい")).toInt();
    EXPECT_EQ(shown, fault.shown);
    const QString note = text(records, "lblNote");
    EXPECT_TRUE(note.contains(QString::fromUtf8(fault.note))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("まだ きろくが ありません。ドリルで"))) << note.toStdString();
    if (fault.shown == 0) {
        EXPECT_FALSE(text(records, "lblChart").contains(QStringLiteral("まだ"))) << "not practised, it cannot say";
    }
    // Every row says its drill, to the eye and to a screen reader, also
    // where the table is scrolled to a drill's last level.
    for (int r = 0; r < table->rowCount(); ++r) {
        EXPECT_FALSE(table->item(r, 0)->text().isEmpty()) << "row " << r;
        EXPECT_EQ(table->item(r, 0)->text(), table->model()->index(r, 0).data(Qt::DisplayRole).toString());
    }
    saveScreenshot(records, QStringLiteral("Records_%1.png").arg(QLatin1String(fault.name)));
    records->close();
}

INSTANTIATE_TEST_SUITE_P(Faults, RecordsFaultsTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace sansu::test
