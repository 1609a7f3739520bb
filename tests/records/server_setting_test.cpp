// A school's connection string on its way to libpq through Qt's driver.
#include "test_databases.h"

#include "records/server_setting.h"
#include "support/scoped_environment.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>

namespace sansu::test {
namespace {

using Options = std::map<std::string, std::string>;

// What libpq makes of a connection string: every keyword given, with its value.
std::optional<Options> Parsed(const QString& conninfo)
{
    char* error = nullptr;
    // libpq allocates both the option array and the error text, so each goes back through its own
    // free call. The text isn't used, so it is released before the branch; PQfreemem accepts the
    // null left by a successful parse.
    PQconninfoOption* o = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    PQfreemem(error);
    if (!o)
        return std::nullopt;
    Options result;
    // The array ends at an entry whose keyword is null. Keywords the string doesn't name are
    // listed too, with a null value, and are skipped: "host=db" gives a map of one entry.
    for (const PQconninfoOption* p = o; p->keyword; ++p)
        if (p->val)
            result[p->keyword] = p->val;
    PQconninfoFree(o);
    return result;
}

// The text Qt's driver hands to libpq for connect options alone.
QString AsQtHandsItOn(const QString& options)
{
    QString text = options;
    // This replacement reaches inside quoted values as well: 'a;b' would arrive as 'a b'. That is
    // why a string with a semicolon is expected to be refused below.
    text.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QLatin1Char(' ') + text;
}

// Both sides are compared as parsed maps, not as text, so the options may be written differently
// from the string, as long as libpq reads the same values. The URI case, for instance, must still
// yield the application_name "sansu six", its %20 decoded.
TEST(ServerSetting, EveryKeywordReachesLibpqUnaltered)
{
    const QString cases[] = {
        QStringLiteral("host=db.school.example dbname=sansu sslmode=verify-full"),
        QStringLiteral("postgresql://teacher@db.school.example:6432/records?sslmode=require&application_name=sansu%20six"),
        QStringLiteral("host=/run/postgresql dbname='class 6-1' user='O\\'Hara'"),
        QStringLiteral("dbname = 'a\\\\b\\'c' options='-c search_path=six' application_name='算数 ドリル'"),
        QStringLiteral("host=a,b port=5432,5433 target_session_attrs=read-write passfile=/etc/sansu6/pgpass"),
        QStringLiteral("service=sansu connect_timeout=5 sslrootcert=/etc/ssl/school.pem"),
    };
    for (const QString& conninfo : cases) {
        SCOPED_TRACE(conninfo.toStdString());
        const ServerOptions o = ServerConnectOptions(conninfo);
        ASSERT_TRUE(o.refusal.isEmpty()) << o.refusal.toStdString();
        auto expected = Parsed(conninfo);
        ASSERT_TRUE(expected);
        // A wait for a silent server is added where the string names none,
        // and so are the keepalives.
        expected->try_emplace("connect_timeout", std::to_string(kConnectTimeoutSeconds));
        // try_emplace leaves a keyword the string already names: the last case keeps its
        // connect_timeout of 5 and gains only what it lacks.
        for (const auto& [keyword, value] : kAddedOptions)
            expected->try_emplace(keyword, value);
        EXPECT_EQ(Parsed(AsQtHandsItOn(o.options)), expected) << o.options.toStdString();
    }
}

TEST(ServerSetting, PasswordsAndWhatTheDriverWouldChangeAreRefused)
{
    const struct {
        // A fragment the refusal must contain, so its full wording can change without breaking the
        // test.
        const char* conninfo;
        const char* says;
    } cases[] = {
        {"host=db password=hunter2secret", "password file"},
        {"postgresql://teacher:hunter2secret@db/records", "password file"},
        {"host=db sslpassword=hunter2secret", "password file"},
        {"host=db application_name='a;b'", "';'"},
        {"host=db dbname='unclosed", "not a valid"},
        {"host=db colour=blue", "not a valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conninfo);
        const ServerOptions o = ServerConnectOptions(QString::fromUtf8(c.conninfo));
        EXPECT_TRUE(o.options.isEmpty());
        EXPECT_TRUE(o.refusal.contains(QLatin1String(c.says))) << o.refusal.toStdString();
        EXPECT_FALSE(o.refusal.contains(QLatin1String("hunter2secret"))) << "a log would show the password";
    }
}

// A positive timeout in the string comes before PGCONNECT_TIMEOUT, and a zero in either place
// gives the program's own bound. A 1 is raised to 2, so the program and libpq count the same wait.
TEST(ServerSetting, AConnectionIsMadeWithinTheSettingsBoundAndNeverWaitsForEver)
{
    const struct {
        const char* conninfo;
        const char* environment; // PGCONNECT_TIMEOUT; null: unset
        int seconds;
    } cases[] = {
        {"host=db", nullptr, kConnectTimeoutSeconds},
        {"host=db connect_timeout=0", nullptr, kConnectTimeoutSeconds}, // to libpq: for ever
        {"host=db connect_timeout=12", nullptr, 12},
        {"host=db connect_timeout=1", nullptr, 2}, // as libpq takes it
        {"host=db", "7", 7},
        {"host=db", "0", kConnectTimeoutSeconds},
        {"host=db connect_timeout=3", "0", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.conninfo) + " PGCONNECT_TIMEOUT=" + (c.environment ? c.environment : "(unset)"));
        const ScopedEnvironment environment("PGCONNECT_TIMEOUT", c.environment ? QByteArray(c.environment) : QByteArray());
        // These cases need the variable absent, whatever environment the tests were started in.
        if (!c.environment)
            qunsetenv("PGCONNECT_TIMEOUT");
        const ServerOptions o = ServerConnectOptions(QString::fromUtf8(c.conninfo));
        ASSERT_TRUE(o.refusal.isEmpty()) << o.refusal.toStdString();
        EXPECT_EQ(o.connectTimeoutMs, c.seconds * 1000);
        // The bound is given twice, in milliseconds to the program and in seconds to libpq, and
        // the two must agree: 12 gives 12000 here and "12" in the options.
        EXPECT_EQ(Parsed(AsQtHandsItOn(o.options))->at("connect_timeout"), std::to_string(c.seconds));
    }
}

TEST(ServerSetting, TheEnvironmentComesBeforeTheSettingsFile)
{
    QTemporaryDir etc;
    const ScopedEnvironment dirs("XDG_CONFIG_DIRS", etc.path().toLocal8Bit());
    QFile file(etc.filePath(QStringLiteral("sansu6.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[records]\ndatabase=\"host=db.school.example dbname=sansu sslmode=verify-full\"\n");
    // Closing flushes the buffered text, so the setting is on disk before it is read.
    file.close();
    {
        // With no value in the variable the file decides. The inner block ends this state before
        // the next one is set.
        const ScopedEnvironment none("SANSU_RECORDS_DATABASE", QByteArray());
        EXPECT_EQ(RecordsServerSetting(), QStringLiteral("host=db.school.example dbname=sansu sslmode=verify-full"));
    }
    const ScopedEnvironment env("SANSU_RECORDS_DATABASE", "host=/run/pg dbname=six");
    EXPECT_EQ(RecordsServerSetting(), QStringLiteral("host=/run/pg dbname=six"));
}

// The connection Qt's driver made: the options libpq holds for it.
Options LiveOptions(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    // The variant holds a PGconn pointer, so its data is the address of that pointer, hence the
    // extra indirection. The driver still owns the connection: it must be open here and must not
    // be finished.
    auto* conn = *static_cast<PGconn* const*>(handle.constData());
    Options result;
    PQconninfoOption* o = PQconninfo(conn);
    for (const PQconninfoOption* p = o; p->keyword; ++p)
        if (p->val)
            result[p->keyword] = p->val;
    PQconninfoFree(o);
    return result;
}

TEST(ServerSetting, TheTestServerGetsTheValuesAsWrittenAndThePasswordFromTheFile)
{
    SANSU_NEED_TEST_SERVER(server);
    const auto base = Parsed(*server);
    ASSERT_TRUE(base);
    const QString socketDir = QString::fromStdString(base->at("host"));
    const QString name = QUuid::createUuid().toString();
    {
        // A value with blanks, quotes, a backslash and kana, and an sslmode.
        const QString conninfo = *server + QStringLiteral(" application_name='six \\'b\\\\c ろく' sslmode=prefer");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(ServerConnectOptions(conninfo).options);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        const Options live = LiveOptions(db);
        // Unescaped by libpq, \' becomes a quote and the doubled backslash a single one.
        EXPECT_EQ(live.at("application_name"), "six 'b\\c ろく");
        EXPECT_EQ(live.at("sslmode"), "prefer");

        // The role sansu_pw signs in with the password of libpq's password file alone.
        const QString withRole = *server + QStringLiteral(" user=sansu_pw");
        const ScopedEnvironment passfile("PGPASSFILE", (socketDir + QStringLiteral("/pgpass")).toLocal8Bit());
        // A name of its own is needed, since adding a connection under a name in use replaces the
        // earlier one.
        QSqlDatabase role = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name + QStringLiteral("pw"));
        role.setConnectOptions(ServerConnectOptions(withRole).options);
        ASSERT_TRUE(role.open()) << role.lastError().text().toStdString();
        QSqlQuery q(role);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT current_user")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("sansu_pw"));
        // libpq looks up the password while connecting, so only a new connection can show the
        // effect of another file.
        role.close();
        const ScopedEnvironment nofile("PGPASSFILE", "/nonexistent/pgpass");
        // The options are unchanged, so a failure here shows that the earlier sign-in depended on
        // the password file.
        EXPECT_FALSE(role.open()) << "signed in without the password file";
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed; the block
    // above ends their lives first.
    QSqlDatabase::removeDatabase(name);
    QSqlDatabase::removeDatabase(name + QStringLiteral("pw"));
}

} // namespace
} // namespace sansu::test
