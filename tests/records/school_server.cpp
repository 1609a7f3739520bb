/*
 * Gives the tests a database server set up as a school has it, with logins to try on it. The
 * constructor runs the set-up SQL through psql in a schema of its own, and the logins build on
 * that. Each login is a new role, remembered in roles_ until the destructor drops it.
 */
#include "school_server.h"

#include "records/server_setup_sql.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

namespace sansu::test {

bool RunPsql(const QString& conninfo, const QByteArray& sql, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                     QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), conninfo});
    p.write(sql);
    // psql reads statements until its input ends; without this it would wait for more until the
    // 60-second limit makes the call fail.
    p.closeWriteChannel();
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return ok;
}

SchoolServer::SchoolServer(const QString& server)
    : schema_(std::make_unique<ServerSchema>(server))
{
    QString said;
    ready_ = RunPsql(schema_->connectionString(), ServerSetupSql().toUtf8(), &said);
    EXPECT_TRUE(ready_) << said.toStdString();
}

// Roles belong to the whole server, so dropping the schema would leave them behind.
SchoolServer::~SchoolServer()
{
    // The schema (and with it every grant and placing) goes after the roles.
    for (const QString& role : roles_)
        schema_->run(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
}

QString SchoolServer::login(const QString& group)
{
    // 32 hex digits without braces or hyphens, after a letter, make a name that needs no quoting
    // in SQL.
    const QString role = QStringLiteral("l_") + QUuid::createUuid().toString(QUuid::Id128);
    EXPECT_TRUE(schema_->run(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(role, group)));
    roles_ << role;
    // The role has to stay last in the string, because RoleOf() finds it by its place at the end.
    return schema_->connectionString() + QStringLiteral(" user=") + role;
}

QString SchoolServer::classroomLogin(const std::optional<QString>& className)
{
    const QString conninfo = login(QStringLiteral("sansu_classroom"));
    if (className) {
        // As an administrator writes it; the test's class names are plain.
        QString quoted = *className;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        EXPECT_TRUE(schema_->run(QStringLiteral("INSERT INTO classroom_logins (login, class_name) VALUES ('%1', '%2')")
                                     .arg(RoleOf(conninfo), quoted)));
    }
    return conninfo;
}

QString SchoolServer::teacherLogin() { return login(QStringLiteral("sansu_teacher")); }

QString SchoolServer::RoleOf(const QString& conninfo)
{
    return QRegularExpression(QStringLiteral("user=(\\w+)$")).match(conninfo).captured(1);
}

} // namespace sansu::test
