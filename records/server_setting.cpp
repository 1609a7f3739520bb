#include "records/server_setting.h"

#include "records/libpq_calls.h"
#include "records/setting_fault.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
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

QString PasswordRefusal(const QString& where)
{
    return QStringLiteral("%1 holds a password; passwords belong in libpq's password file (~/.pgpass or PGPASSFILE)")
        .arg(where);
}

// Seconds as libpq reads connect_timeout; 0 for none, or for a value that is not a whole number.
int Seconds(const QString& text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    return ok ? std::max(seconds, 0) : 0;
}

} // namespace

namespace {

QString Setting(const char* variable, const QString& key)
{
    const QString fromEnvironment = qEnvironmentVariable(variable).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QSettings settings(QSettings::SystemScope, QStringLiteral("sansu6"));
    // A value with commas (several hosts) comes back as a list unless quoted.
    return settings.value(key).toStringList().join(QLatin1Char(',')).trimmed();
}

} // namespace

QString RecordsServerSetting() { return Setting("SANSU_RECORDS_DATABASE", QStringLiteral("records/database")); }

QString TeacherServerSetting() { return Setting("SANSU_TEACHER_DATABASE", QStringLiteral("teacher/database")); }

ServerOptions ServerConnectOptions(const QString& connectionString, const QString& settingName)
{
    ServerOptions result;
    const LibPq* pq = LoadLibPq();
    if (!pq) {
        result.refusal = QStringLiteral("libpq (the PostgreSQL client library) cannot be loaded");
        return result;
    }
    // libpq would take it for the connection's password where the string names none.
    if (!qEnvironmentVariableIsEmpty("PGPASSWORD")) {
        result.refusal = PasswordRefusal(QStringLiteral("the environment (PGPASSWORD)"));
        return result;
    }
    char* error = nullptr;
    const QByteArray utf8 = connectionString.toUtf8();
    const std::unique_ptr<PQconninfoOption, OptionsFree> parsed(pq->conninfoParse(utf8.constData(), &error));
    const bool outOfMemory = !parsed && !error;
    pq->freemem(error);
    if (!parsed) {
        const QString fault = outOfMemory ? QStringLiteral("out of memory") : SettingFault(connectionString);
        result.refusal = QStringLiteral("%1 is not a valid connection string").arg(settingName);
        if (!fault.isEmpty())
            result.refusal += QStringLiteral(": ") + fault;
        return result;
    }
    QStringList pairs;
    QString host;
    QString dbname;
    int connectTimeout = -1;
    QStringList given;
    for (const PQconninfoOption* o = parsed.get(); o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString keyword = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (keyword == QLatin1String("password") || keyword == QLatin1String("sslpassword")) {
            result.refusal = PasswordRefusal(QStringLiteral("%1 (%2)").arg(settingName, keyword));
            return result;
        }
        if (value.contains(QLatin1Char(';'))) {
            result.refusal = QStringLiteral("the value of %1 in %2 holds ';', which Qt's PostgreSQL driver would change")
                                 .arg(keyword, settingName);
            return result;
        }
        given << keyword;
        if (keyword == QLatin1String("connect_timeout")) {
            connectTimeout = Seconds(value);
            continue; // written out below
        }
        if (keyword == QLatin1String("host"))
            host = value;
        else if (keyword == QLatin1String("dbname"))
            dbname = value;
        pairs << keyword + QLatin1Char('=') + Quoted(value);
    }
    // A server that does not answer holds a connection no longer than
    // this; to libpq 0 would mean for ever. libpq takes 1 for 2.
    if (connectTimeout < 0)
        connectTimeout = Seconds(qEnvironmentVariable("PGCONNECT_TIMEOUT"));
    if (connectTimeout <= 0)
        connectTimeout = kConnectTimeoutSeconds;
    connectTimeout = std::max(connectTimeout, 2);
    pairs << QStringLiteral("connect_timeout='%1'").arg(connectTimeout);
    result.connectTimeoutMs = connectTimeout * 1000;
    for (const auto& [keyword, value] : kAddedOptions)
        if (!given.contains(QLatin1String(keyword)))
            pairs << QStringLiteral("%1='%2'").arg(QLatin1String(keyword), QLatin1String(value));
    result.options = pairs.join(QLatin1Char(' '));
    result.shown = QStringLiteral("host %1, database %2")
                       .arg(host.isEmpty() ? QStringLiteral("(default)") : host,
                            dbname.isEmpty() ? QStringLiteral("(default)") : dbname);
    return result;
}

} // namespace sansu
