/*
 * Finds the setting that names the records server and turns it into connect options for Qt's
 * PostgreSQL driver. libpq itself splits the string into keywords and values; these are checked
 * one by one, then quoted and joined again. The first check that fails ends the work with a
 * refusal, leaving the options and the shown name empty, so a caller looks at the refusal first.
 */
#include "records/server_setting.h"

#include "records/libpq_calls.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace sansu {
namespace {

QString Quoted(const QString& value)
{
    QString v = value;
    // Backslashes go first: the other way round, the backslash put before a quote would itself be
    // doubled and the quote would end the value. So a'b\c becomes 'a\'b\\c'.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// The array belongs to libpq and must be freed by it. unique_ptr calls this only for a parsed
// result, which cannot exist before the library is loaded.
struct OptionsFree {
    void operator()(PQconninfoOption* o) const { LoadLibPq()->conninfoFree(o); }
};

} // namespace

QString RecordsServerSetting()
{
    // Trimmed before the test, so a variable holding only blanks counts as unset and the settings
    // file is asked.
    const QString fromEnvironment = qEnvironmentVariable("SANSU_RECORDS_DATABASE").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QSettings settings(QSettings::SystemScope, QStringLiteral("sansu6"));
    // A value with commas (several hosts) comes back as a list unless quoted.
    return settings.value(QStringLiteral("records/database")).toStringList().join(QLatin1Char(',')).trimmed();
}

ServerOptions ServerConnectOptions(const QString& connectionString)
{
    ServerOptions result;
    const LibPq* pq = LoadLibPq();
    if (!pq) {
        result.refusal = QStringLiteral("libpq (the PostgreSQL client library) cannot be loaded");
        return result;
    }
    char* error = nullptr;
    const QByteArray utf8 = connectionString.toUtf8();
    const std::unique_ptr<PQconninfoOption, OptionsFree> parsed(pq->conninfoParse(utf8.constData(), &error));
    if (!parsed) {
        result.refusal = QStringLiteral("the records server setting is not a valid connection string: %1")
                             .arg(error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory"));
        // The message is libpq's memory too; its text has been copied into the refusal by now.
        pq->freemem(error);
        return result;
    }
    QStringList pairs;
    QString host;
    QString dbname;
    bool connectTimeoutGiven = false;
    for (const PQconninfoOption* o = parsed.get(); o->keyword; ++o) {
        // libpq lists every option it knows, with a null value for those the string leaves out.
        // Skipping them leaves its own defaults and environment variables in force.
        if (!o->val)
            continue;
        const QString keyword = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (keyword == QLatin1String("password") || keyword == QLatin1String("sslpassword")) {
            // Names the keyword but not its value, as the refusal goes to the log.
            result.refusal = QStringLiteral("the records server setting holds a %1; passwords belong in libpq's "
                                            "password file (~/.pgpass or PGPASSFILE)")
                                 .arg(keyword);
            return result;
        }
        if (value.contains(QLatin1Char(';'))) {
            result.refusal = QStringLiteral("the value of %1 in the records server setting holds ';', which Qt's "
                                            "PostgreSQL driver would change")
                                 .arg(keyword);
            return result;
        }
        connectTimeoutGiven = connectTimeoutGiven || keyword == QLatin1String("connect_timeout");
        if (keyword == QLatin1String("host"))
            host = value;
        else if (keyword == QLatin1String("dbname"))
            dbname = value;
        pairs << keyword + QLatin1Char('=') + Quoted(value);
    }
    // A server that does not answer holds the records' thread (and, at the
    // end of a run, the program's exit) no longer than this, unless the
    // string or the environment says otherwise.
    if (!connectTimeoutGiven && qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        pairs << QStringLiteral("connect_timeout='%1'").arg(kConnectTimeoutSeconds);
    // For host=db dbname=records, with no timeout given anywhere, this holds host='db',
    // dbname='records' and connect_timeout='10', and the log shows "host db, database records".
    result.options = pairs.join(QLatin1Char(' '));
    result.shown = QStringLiteral("host %1, database %2")
                       .arg(host.isEmpty() ? QStringLiteral("(default)") : host,
                            dbname.isEmpty() ? QStringLiteral("(default)") : dbname);
    return result;
}

} // namespace sansu
