#pragma once

#include "records/records_database.h"
#include "records/sheet_record.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace sansu::test {

// The test server of SANSU_TEST_POSTGRES (tools/start_postgres.sh makes
// one). Without it the PostgreSQL cases skip, or fail when
// SANSU_REQUIRE_POSTGRES=1 (CI).
std::optional<QString> TestServer();
// Skips or fails the calling test (GTEST_SKIP / FAIL) when there is no server.
#define SANSU_NEED_TEST_SERVER(conninfo)                                                          \
    const std::optional<QString> conninfo = ::sansu::test::TestServer();                          \
    if (!conninfo) {                                                                              \
        if (qgetenv("SANSU_REQUIRE_POSTGRES") == "1")                                             \
            FAIL() << "SANSU_REQUIRE_POSTGRES=1 but SANSU_TEST_POSTGRES names no server";         \
        GTEST_SKIP() << "no PostgreSQL test server (set SANSU_TEST_POSTGRES, see tools/start_postgres.sh)"; \
    }

// A schema of its own on the test server for one test, dropped at the end:
// its connection string names it through libpq's `options` keyword.
class ServerSchema {
public:
    explicit ServerSchema(const QString& server);
    ~ServerSchema();
    const QString& connectionString() const { return conninfo_; }
    const QString& name() const { return name_; }
    // Runs a statement on the schema's server as the tests' own role.
    bool run(const QString& sql) const;

private:
    QString server_;
    QString name_;
    QString conninfo_;
};

// A PostgreSQL server of the test's own (tools/start_postgres.sh in a
// temporary folder), which the test can stop and start again, or freeze
// (SIGSTOP to every process of the server: connections stay open and
// nothing answers) and thaw. `settings` are lines for its postgresql.conf.
class OwnServer {
public:
    explicit OwnServer(const QStringList& settings = {});
    ~OwnServer();
    bool running() const { return !conninfo_.isEmpty(); }
    const QString& connectionString() const { return conninfo_; }
    bool stop();
    bool start();
    bool freeze();
    bool thaw();

private:
    bool script(const QStringList& arguments, QString* out = nullptr);
    bool signal(int number);
    QTemporaryDir dir_;
    QString conninfo_;
};

// The uids of the sheets on a server (its table keeps each uid once), in
// order; none before the store has made the table.
QStringList UidsOnServer(const QString& conninfo);

// One sheet with every field set; `n` makes it different from the others.
SheetRecord MakeSheet(int n, const QString& pupil = QStringLiteral("たろう"));

// Connect options of a connection string (ServerConnectOptions), failing the test when refused.
QString Options(const QString& conninfo);

} // namespace sansu::test
