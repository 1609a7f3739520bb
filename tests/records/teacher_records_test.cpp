// The teacher's window's reads on a school's server, as the window makes
// them (off its thread): a teacher's login reads the class, its pupil and
// the period's CSV; a classroom's login put in the teacher's setting is
// refused, and the window is told it in one line that says so.
#include "run_until.h"
#include "school_server.h"

#include "shell/teacher_records.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

const QString kClass = QStringLiteral("6年1組");

SheetRecord SheetOf(int n, const char* pupil, const QDate& day)
{
    SheetRecord s = MakeSheet(n, QString::fromUtf8(pupil));
    s.className = kClass;
    s.gradedAt = QDateTime(day, QTime(10, n)).toMSecsSinceEpoch();
    return s;
}

class TeacherRecordsTest : public ::testing::Test {
protected:
    std::unique_ptr<TeacherRecords> recordsThrough(const QString& teacherLogin)
    {
        RecordsPlaces places;
        places.machine.folder = folder_.path();
        places.teacherServer = teacherLogin;
        return std::make_unique<TeacherRecords>(places, nullptr);
    }
    QTemporaryDir folder_;
    QObject context_;
};

TEST_F(TeacherRecordsTest, ATeachersLoginReadsTheClassItsPupilAndThePeriodsCsv)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    // The sheets as a classroom machine sends them.
    auto classroom = RecordsDatabase::openServer(Options(school.schema().connectionString()));
    ASSERT_TRUE(classroom.db);
    const QDate day(2026, 10, 5);
    ASSERT_TRUE(classroom.db->insert({SheetOf(1, "たろう", day), SheetOf(2, "たろう", day.addDays(1)),
                                      SheetOf(3, "はなこ", day), SheetOf(4, "はなこ", day.addDays(60))}));

    auto records = recordsThrough(school.teacherLogin());
    std::optional<ClassSummary> summary;
    QString error = QStringLiteral("no answer");
    records->readSummary(kClass, QDate(2026, 10, 1), QDate(2026, 10, 31), &context_,
                         [&](std::optional<ClassSummary> s, const QString& e) {
                             summary = std::move(s);
                             error = e;
                         });
    ASSERT_TRUE(RunUntil([&] { return summary || error != QStringLiteral("no answer"); }, 20000));
    ASSERT_TRUE(summary) << error.toStdString();
    EXPECT_EQ(summary->pupils.size(), 2u);

    std::optional<PupilHistory> pupil;
    records->readPupil(kClass, SheetOf(1, "たろう", day).pupilKey, &context_,
                       [&](std::optional<PupilHistory> h, const QString&) { pupil = std::move(h); });
    ASSERT_TRUE(RunUntil([&] { return pupil.has_value(); }, 20000));
    EXPECT_EQ(pupil->sheets.size(), 2u);

    const QString path = folder_.filePath(QStringLiteral("class.csv"));
    std::optional<QString> written;
    records->writeCsv(kClass, QDate(2026, 10, 1), QDate(2026, 10, 31), path, &context_,
                      [&](const QString& e) { written = e; });
    ASSERT_TRUE(RunUntil([&] { return written.has_value(); }, 20000));
    EXPECT_TRUE(written->isEmpty()) << written->toStdString();
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The headings and the three sheets of October; not December's.
    EXPECT_EQ(QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 4);
}

TEST_F(TeacherRecordsTest, AClassroomsLoginInTheTeachersSettingIsRefusedInOneLine)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    auto records = recordsThrough(school.classroomLogin(kClass));
    bool answered = false;
    std::optional<ClassSummary> summary;
    QString error;
    records->readSummary(kClass, QDate(2026, 10, 1), QDate(2026, 10, 31), &context_,
                         [&](std::optional<ClassSummary> s, const QString& e) {
                             answered = true;
                             summary = std::move(s);
                             error = e;
                         });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 20000));
    EXPECT_FALSE(summary);
    EXPECT_TRUE(error.contains(QStringLiteral("けんり"))) << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n'));
}

// A window closed while its reads run is never touched: their answers go
// nowhere, and the reads after them answer as before.
TEST_F(TeacherRecordsTest, AWindowGoneBeforeItsAnswersIsNeverTouched)
{
    auto records = recordsThrough(QString()); // the machine's own file
    int gone = 0;
    for (int i = 0; i < 20; ++i) {
        auto* window = new QObject;
        records->readSummary(kClass, QDate(2026, 10, 1), QDate(2026, 10, 31), window,
                             [&gone](std::optional<ClassSummary>, const QString&) { ++gone; });
        delete window;
    }
    bool answered = false;
    records->readClasses(&context_, [&answered](std::optional<QStringList>, const QString&) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 20000));
    EXPECT_EQ(gone, 0);
}

} // namespace
} // namespace sansu::test
