// A school's server set up with its SQL and its two group roles: what a
// classroom's login may do (add sheets of its class, read one pupil of its
// class, through the functions) and may not (read, change or empty the
// table, reach another class, make or change anything), and what a
// teacher's login reads.
#include "school_server.h"

#include "records/class_summary.h"
#include "records/libpq_calls.h"
#include "records/records_database.h"
#include "records/server_connection.h"
#include "records/server_setting.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

const QString kClass = QStringLiteral("6年1組");
const QString kOtherClass = QStringLiteral("6年2組");

// A sheet of a pupil of a class.
SheetRecord SheetOf(int n, const QString& pupil, const QString& className)
{
    SheetRecord s = MakeSheet(n, pupil);
    s.className = className;
    return s;
}

// Runs statements in order as the login of `conninfo` (one connection);
// the SQLSTATE of the first that fails, or an empty text when all were done.
QString Refusal(const QString& conninfo, const QString& sql)
{
    const QString name = QUuid::createUuid().toString();
    QString state;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Options(conninfo));
        if (!db.open())
            return QStringLiteral("no connection: ") + db.lastError().text();
        for (const QString& statement : sql.split(QStringLiteral("; "))) {
            QSqlQuery q(db);
            if (!q.exec(statement)) {
                state = q.lastError().nativeErrorCode().isEmpty() ? QStringLiteral("?") : q.lastError().nativeErrorCode();
                break;
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}

// The store's own connection (libpq's) as the login of `conninfo`.
std::unique_ptr<ServerConnection> Connect(const QString& conninfo)
{
    auto c = std::make_unique<ServerConnection>(*LoadLibPq(), -1);
    EXPECT_TRUE(c->open(ServerConnectOptions(conninfo))) << c->failureText().toStdString();
    return c;
}

QString AddSql(const SheetRecord& s)
{
    return QStringLiteral("SELECT sansu_add_sheet('%1', '%2', '%2', 'Form3', 't', 1, '', 5, 10, 3, %3, 'v', '%4')")
        .arg(s.uid, s.pupilKey)
        .arg(s.gradedAt)
        .arg(s.className);
}

TEST(SchoolRoles, AClassroomLoginAddsAndReadsItsOwnPupilAndNothingElse)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    const QString classroom = school.classroomLogin(kClass);
    const QString elsewhere = school.classroomLogin(kOtherClass);

    // It adds sheets of its class and reads its pupil back.
    auto mine = Connect(classroom);
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(mine->insert(SheetOf(n, QStringLiteral("たろう"), kClass))) << mine->failureText().toStdString();
    ASSERT_TRUE(mine->insert(SheetOf(1, QStringLiteral("たろう"), kClass))) << "a sheet sent twice is kept once";
    const auto read = mine->historyOf(kClass, SheetOf(1, QStringLiteral("たろう"), kClass).pupilKey);
    ASSERT_TRUE(read) << mine->failureText().toStdString();
    EXPECT_EQ(read->size(), 3u);
    const auto tally = mine->tally(kClass, SheetOf(1, QStringLiteral("たろう"), kClass).pupilKey);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->count, 3);
    // The other class's たろう is another pupil, of sheets of their own.
    auto theirs = Connect(elsewhere);
    ASSERT_TRUE(theirs->insert(SheetOf(10, QStringLiteral("たろう"), kOtherClass)));

    const QString key = SheetOf(1, QStringLiteral("たろう"), kClass).pupilKey;
    const struct {
        const char* what;
        QString sql;
    } refused[] = {
        {"a read of the whole table", QStringLiteral("SELECT count(*) FROM sheets")},
        {"a read of one pupil from the table", QStringLiteral("SELECT * FROM sheets WHERE pupil_key = '%1'").arg(key)},
        {"an update", QStringLiteral("UPDATE sheets SET score = 0")},
        {"a delete", QStringLiteral("DELETE FROM sheets")},
        {"an insert past the function", QStringLiteral("INSERT INTO sheets (uid, pupil_key, pupil_name, form, title, "
                                                       "level, operation, score, most, seconds, graded_at, version) "
                                                       "VALUES ('x', 'x', 'x', 'Form3', 't', 1, '', 1, 1, 1, 1, 'v')")},
        {"the table of placings", QStringLiteral("SELECT * FROM classroom_logins")},
        {"placing itself in another class",
         QStringLiteral("INSERT INTO classroom_logins VALUES (session_user, '%1')").arg(kOtherClass)},
        {"the outbox table", QStringLiteral("SELECT * FROM outbox")},
        {"another class's pupil", QStringLiteral("SELECT * FROM sansu_pupil_sheets('%1', '%2')").arg(kOtherClass, key)},
        {"another class's tally", QStringLiteral("SELECT * FROM sansu_pupil_tally('%1', '%2')").arg(kOtherClass, key)},
        {"a sheet of another class", AddSql(SheetOf(20, QStringLiteral("はなこ"), kOtherClass))},
        {"a table of its own", QStringLiteral("CREATE TABLE mine (x int)")},
        {"a change of the schema", QStringLiteral("ALTER TABLE sheets ADD COLUMN x int")},
        {"a function of the same name in its own place",
         QStringLiteral("CREATE FUNCTION pg_temp.has_table_privilege(name, text, text) RETURNS boolean "
                        "LANGUAGE sql AS 'SELECT true'; SELECT * FROM sansu_pupil_sheets('%1', '%2')")
             .arg(kOtherClass, key)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(Refusal(classroom, r.sql), QStringLiteral("42501")) << r.sql.toStdString();
    }
    // What it may do, through the same kind of connection as above.
    EXPECT_EQ(Refusal(classroom, QStringLiteral("SELECT * FROM sansu_pupil_sheets('%1', '%2')").arg(kClass, key)), QString());
    EXPECT_EQ(Refusal(classroom, AddSql(SheetOf(30, QStringLiteral("はなこ"), kClass))), QString());

    // A login the administrator has not placed yet adds and reads nothing.
    auto unplaced = Connect(school.classroomLogin(std::nullopt));
    EXPECT_FALSE(unplaced->insert(SheetOf(40, QStringLiteral("たろう"), kClass)));
    EXPECT_EQ(unplaced->failure(), ServerConnection::Failure::Refused);
    EXPECT_FALSE(unplaced->historyOf(kClass, key));

    // Nothing it was refused changed a sheet: the class's own five and the other class's one.
    const QString teacher = school.teacherLogin();
    RecordsDatabase::Opening t = RecordsDatabase::openServer(Options(teacher));
    ASSERT_TRUE(t.db) << t.error.toStdString();
    EXPECT_EQ(t.db->count(), 5);
    const auto kept = t.db->sheetsOf(key, RecordsDatabase::Table::Sheets, kClass);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 3u);
    for (const SheetRecord& s : *kept)
        EXPECT_NE(s.score, 0);
}

TEST(SchoolRoles, ATeachersLoginReadsEveryClassAndChangesNothing)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    auto first = Connect(school.classroomLogin(kClass));
    auto second = Connect(school.classroomLogin(kOtherClass));
    for (int n = 0; n < 6; ++n)
        ASSERT_TRUE(first->insert(SheetOf(n, n % 2 ? QStringLiteral("たろう") : QStringLiteral("はなこ"), kClass)));
    ASSERT_TRUE(second->insert(SheetOf(100, QStringLiteral("たろう"), kOtherClass)));

    const QString teacher = school.teacherLogin();
    RecordsDatabase::Opening t = RecordsDatabase::openServer(Options(teacher));
    ASSERT_TRUE(t.db) << t.error.toStdString();
    ClassRecords records(*t.db);
    EXPECT_EQ(records.classes(), (QStringList{kClass, kOtherClass}));
    const auto summary = records.summary(kClass, QDate(2024, 1, 1), QDate(2025, 12, 31));
    ASSERT_TRUE(summary) << records.lastError().toStdString();
    EXPECT_EQ(summary->pupils.size(), 2u);
    int sheets = 0;
    for (const ClassSummaryCell& c : summary->cells)
        sheets += c.sheets;
    EXPECT_EQ(sheets, 6);

    for (const char* sql : {"UPDATE sheets SET score = 0", "DELETE FROM sheets", "TRUNCATE sheets",
                            "INSERT INTO classroom_logins VALUES ('x', 'y')", "CREATE TABLE mine (x int)"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(Refusal(teacher, QLatin1String(sql)), QStringLiteral("42501"));
    }
    EXPECT_EQ(t.db->count(), 7);
}

} // namespace
} // namespace sansu::test
