#pragma once

#include "test_databases.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace sansu::test {

// A school's server as an administrator sets it up: a schema of its own on
// the test server, the set-up SQL run in it with psql (as the tests' own
// role, a superuser), and logins made in the two group roles, dropped again
// at the end.
class SchoolServer {
public:
    explicit SchoolServer(const QString& server);
    ~SchoolServer();
    bool ready() const { return ready_; }
    const ServerSchema& schema() const { return *schema_; }
    // The connection string of a new classroom login placed in `className`
    // (none: in no class), or of a new teacher's login.
    QString classroomLogin(const std::optional<QString>& className);
    QString teacherLogin();
    // The role of a connection string made above.
    static QString RoleOf(const QString& conninfo);

private:
    QString login(const QString& group);
    std::unique_ptr<ServerSchema> schema_;
    QStringList roles_;
    bool ready_ = false;
};

// Runs `sql` with psql on `conninfo`, stopping at the first error; false,
// with psql's words in `output`, when it failed.
bool RunPsql(const QString& conninfo, const QByteArray& sql, QString* output = nullptr);

} // namespace sansu::test
