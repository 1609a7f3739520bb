// What a pupil is shown when the records cannot be read whole: one table of
// faults, each on the machine's SQLite file and with a school's PostgreSQL
// server (a server of the tests' own, which they can make unreachable and
// give logins of their own). A history read through the store must hold
// every sheet that can be read, and its note must say what could not be:
// never that there are no records when they could not be read.
#include "run_until.h"
#include "damaged_file.h"
#include "test_databases.h"

#include "records/records_file.h"
#include "records/records_store.h"
#include "records/view/records_notes.h"
#include "support/frozen_folder.h"
#include "support/unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>

namespace sansu::test {
namespace {

using Table = RecordsDatabase::Table;

enum class Backend { SQLite, PostgreSQL };

std::vector<SheetRecord> SheetsOf(int from, int count)
{
    std::vector<SheetRecord> sheets;
    for (int n = from; n < from + count; ++n)
        sheets.push_back(MakeSheet(n));
    return sheets;
}

// One case's world: the records folder of the machine, and with a server a
// schema of its own there. What a case holds back (a frozen folder, another
// user) lives here until the history is read.
struct World {
    QTemporaryDir home;
    QString folder;
    QString server;                  // the store's connection string; empty for the file alone
    std::unique_ptr<ServerSchema> schema;
    std::unique_ptr<FrozenFolder> frozen;
    bool unprivileged = false;       // read as another user (see Unprivileged)
    QString how;                     // how the fault was made, for a failure message

    QString file() const { return RecordsFilePath(folder); }
    // The server's own connection, as the superuser of the tests.
    std::unique_ptr<RecordsDatabase> serverDb() const
    {
        RecordsDatabase::Opening o = RecordsDatabase::openServer(Options(schema->connectionString()));
        EXPECT_TRUE(o.db) << o.error.toStdString();
        return std::move(o.db);
    }
    void keepOnServer(const std::vector<SheetRecord>& sheets) const { ASSERT_TRUE(serverDb()->insert(sheets)); }
    // Where a case keeps the pupil's sheets: the file, or the server.
    void keep(Backend b, const std::vector<SheetRecord>& sheets) const
    {
        if (b == Backend::SQLite)
            ASSERT_TRUE(DamagedFile::Keep(folder, sheets));
        else
            keepOnServer(sheets);
    }
};

struct FaultCase {
    const char* what;
    Backend backend;
    std::function<void(World&)> make;
    int shown;             // sheets the history holds
    const char* note;      // what the note says (a part of it); empty: no note
    int notices = 0;       // notices of a damaged file moved aside (with the sheets carried over)
};

// A classroom's login of the server that no administrator has placed in a
// class yet: the server takes no sheet from it and gives it none.
QString WriterOnly(World& w)
{
    const QString role = QStringLiteral("w_") + QUuid::createUuid().toString(QUuid::Id128);
    const auto db = w.serverDb();
    const QString sql = QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE sansu_classroom").arg(role);
    EXPECT_TRUE(QSqlQuery(db->connection()).exec(sql)) << sql.toStdString();
    return w.schema->connectionString() + QStringLiteral(" user=") + role;
}

// The sheet 100 changed inside the records: a score of -4 of 55 in the year -86.
void Rot(Backend b, World& w)
{
    const SheetRecord sheet = MakeSheet(100);
    if (b == Backend::SQLite) {
        EXPECT_TRUE(DamagedFile(w.file()).rot(sheet));
        return;
    }
    const auto db = w.serverDb();
    QSqlQuery q(db->connection());
    q.prepare(QStringLiteral("UPDATE sheets SET score = -4, most = 55, graded_at = ? WHERE uid = ?"));
    q.addBindValue(QDateTime(QDate(-86, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    q.addBindValue(sheet.uid);
    EXPECT_TRUE(q.exec());
}

// An unreachable server: a socket where none listens.
QString Nowhere(const World& w) { return QStringLiteral("host=%1 dbname=sansu").arg(w.home.filePath(QStringLiteral("none"))); }

const char* const kNoRecordsYet = "まだ きろくが ありません";

std::vector<FaultCase> Cases()
{
    using B = Backend;
    return {
        // A folder that cannot be written holds the sheets kept before.
        {"a read-only folder with 320 sheets", B::SQLite,
         [](World& w) {
             w.keep(B::SQLite, SheetsOf(1, 320));
             w.frozen = std::make_unique<FrozenFolder>(w.folder);
             w.how = w.frozen->how();
         },
         320, "あたらしい きろくを のこせません"},
        {"a read-only folder, the sheets on the server", B::PostgreSQL,
         [](World& w) {
             w.keepOnServer(SheetsOf(1, 30));
             DamagedFile::Keep(w.folder, {});
             w.frozen = std::make_unique<FrozenFolder>(w.folder);
         },
         30, ""},
        {"the server down, nothing waiting on the machine", B::PostgreSQL,
         [](World& w) { w.server = Nowhere(w); }, 0, "サーバーに つながらないので、きろくを よめません"},
        {"the server down, two sheets waiting on the machine", B::PostgreSQL,
         [](World& w) {
             DamagedFile::Keep(w.folder, SheetsOf(1, 2), Table::Outbox);
             w.server = Nowhere(w);
         },
         2, "この パソコンの きろくだけ"},
        {"a folder this user may not look into", B::SQLite,
         [](World& w) {
             w.keep(B::SQLite, SheetsOf(1, 40));
             QFile::setPermissions(w.folder, {});
             w.unprivileged = true;
         },
         0, "この パソコンの きろくを よめません"},
        {"a login that may not read the sheets", B::PostgreSQL,
         [](World& w) {
             w.keepOnServer(SheetsOf(1, 40));
             DamagedFile::Keep(w.folder, SheetsOf(41, 2), Table::Outbox);
             w.server = WriterOnly(w);
         },
         2, "サーバーの きろくを よめないので、この パソコンの きろくだけ"},
        {"a damaged page", B::SQLite,
         [](World& w) {
             w.keep(B::SQLite, SheetsOf(1, 580));
             DamagedFile f(w.file());
             f.overwrite(f.leavesHolding({MakeSheet(300).uid}).at(0));
         },
         -1, "", 1},
        {"a damaged page of the sheets waiting on the machine", B::PostgreSQL,
         [](World& w) {
             w.keepOnServer(SheetsOf(1, 10));
             DamagedFile::Keep(w.folder, SheetsOf(11, 300), Table::Outbox);
             DamagedFile f(w.file());
             f.overwrite(f.leavesHolding({MakeSheet(200).uid}).at(0));
         },
         -1, "", 1},
        {"a damaged row", B::SQLite, [](World& w) { w.keep(B::SQLite, SheetsOf(1, 200)); Rot(B::SQLite, w); }, 199,
         "1この きろくが こわれていて"},
        {"a damaged row", B::PostgreSQL, [](World& w) { w.keep(B::PostgreSQL, SheetsOf(1, 200)); Rot(B::PostgreSQL, w); },
         199, "1この きろくが こわれていて"},
        {"a records file of mode 000", B::SQLite,
         [](World& w) {
             w.keep(B::SQLite, SheetsOf(1, 40));
             QFile::setPermissions(w.file(), {});
             w.unprivileged = true;
         },
         0, "この パソコンの きろくを よめません"},
        {"the machine's file of mode 000, the sheets on the server", B::PostgreSQL,
         [](World& w) {
             w.keepOnServer(SheetsOf(1, 40));
             DamagedFile::Keep(w.folder, SheetsOf(41, 2), Table::Outbox);
             QFile::setPermissions(w.file(), {});
             w.unprivileged = true;
         },
         40, "この パソコンの きろくを よめないので、サーバーの きろくだけ"},
    };
}

class ReadFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new OwnServer; }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    static OwnServer* server_;
};
OwnServer* ReadFaults::server_ = nullptr;

// The user the tests run as: the login of the tests' server, whoever reads.
QString TestUser()
{
    const passwd* me = getpwuid(geteuid());
    return me ? QString::fromLocal8Bit(me->pw_name) : QString();
}

TEST_F(ReadFaults, EachFaultIsSaidAndEverySheetThatCanBeReadIsShown)
{
    for (const FaultCase& c : Cases()) {
        const bool server = c.backend == Backend::PostgreSQL;
        SCOPED_TRACE(std::string(c.what) + (server ? " (PostgreSQL)" : " (SQLite)"));
        if (server && !server_->running()) {
            if (qgetenv("SANSU_REQUIRE_POSTGRES") == "1")
                ADD_FAILURE() << "tools/start_postgres.sh could not make a server";
            continue;
        }
        World w;
        // Another user must be able to come this far.
        QFile::setPermissions(w.home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        w.folder = w.home.filePath(QStringLiteral("sansu6"));
        if (server) {
            // Its socket's folder too, and with the tests' login named.
            const QString conninfo = server_->connectionString() + QStringLiteral(" user=") + TestUser();
            QFile::setPermissions(QRegularExpression(QStringLiteral("host=(\\S+)")).match(conninfo).captured(1),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ExeGroup | QFileDevice::ExeOther);
            w.schema = std::make_unique<ServerSchema>(conninfo);
            w.serverDb(); // its tables made
            w.server = w.schema->connectionString();
        }
        c.make(w);
        const QStringList before = QDir(w.folder).entryList(QDir::Files);

        std::optional<PupilHistory> read;
        std::vector<int> carried;
        const auto readAll = [&] {
            RecordsStore store({w.folder, w.server});
            QObject::connect(&store, &RecordsStore::notice, [&](RecordsNotice n, int count) {
                if (n == RecordsNotice::MovedAside)
                    carried.push_back(count);
            });
            QObject context;
            store.readHistory(MakeSheet(0).pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
            EXPECT_TRUE(RunUntil([&read] { return read.has_value(); }));
            RunUntil([&] { return carried.size() >= static_cast<std::size_t>(c.notices); }, 2000);
        };
        if (w.unprivileged) {
            const Unprivileged other;
            EXPECT_NE(geteuid(), 0u) << "root reads any file: the case needs another user";
            readAll();
        } else {
            readAll();
        }
        ASSERT_TRUE(read) << w.how.toStdString();
        const QString note = HistoryNoteText(*read);
        const int shown = c.shown >= 0 ? c.shown : (carried.empty() ? -1 : carried.front() + (server ? 10 : 0));
        EXPECT_EQ(static_cast<int>(read->sheets.size()), shown) << note.toStdString() << " " << w.how.toStdString();
        EXPECT_EQ(static_cast<int>(carried.size()), c.notices);
        if (c.notices > 0) {
            EXPECT_GT(shown, (server ? 10 : 0) + 200) << "the sheets the damaged file still held";
        }
        if (*c.note) {
            EXPECT_TRUE(note.contains(QString::fromUtf8(c.note))) << note.toStdString();
        } else {
            EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        }
        if (c.shown == 0) {
            EXPECT_TRUE(note.contains(QStringLiteral("よめません"))) << note.toStdString();
            EXPECT_FALSE(note.contains(QString::fromUtf8(kNoRecordsYet))) << "records that cannot be read are not none";
        }
        // A fault of access or of writing is not damage: nothing is moved aside.
        if (c.notices == 0) {
            QFile::setPermissions(w.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (!before.isEmpty()) {
                EXPECT_EQ(QDir(w.folder).entryList(QDir::Files), before) << "the folder's files changed";
            }
            EXPECT_TRUE(QDir(w.folder).entryList({QStringLiteral("*corrupt*")}, QDir::Files).isEmpty());
        }
    }
}

} // namespace
} // namespace sansu::test
