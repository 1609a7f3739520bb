#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

class QSqlDatabase;

namespace sansu {

class SchemaLink;

// The tables, the same on SQLite and on PostgreSQL, as a list of steps. The
// database keeps the number of the last step it has taken in
// records_schema; opening it takes the steps after that one, in order and
// in one transaction, so a database made by any earlier version is brought
// up to date step by step and keeps its sheets.
struct SchemaStep {
    int version;
    QStringList statements;
    // Work a statement cannot say (texts worked out by the program), after
    // the statements, through the same connection; false, with the error
    // said, when it failed.
    bool (*work)(SchemaLink& db, QString* error) = nullptr;
    // On PostgreSQL only, after the statements and before the work: who may
    // do what (roles, grants, the functions a classroom's login works through).
    QStringList postgresOnly = {};
};
std::span<const SchemaStep> SchemaSteps();
int CurrentSchemaVersion();

// What the steps are taken through: a connection of Qt's (the machine's
// file; a server, for the teacher's commands) or the records store's own
// connection to a server.
class SchemaLink {
public:
    virtual ~SchemaLink() = default;
    virtual bool isPostgres() const = 0;
    // Runs one statement; each `?` in it stands for the next of `values`,
    // bound as a text (never written into the statement). False, with the
    // error said, when it failed.
    virtual bool run(const QString& sql, QString* error, const QStringList& values = {}) = 0;
    // Runs a query and gives its rows, each column as a text.
    virtual bool read(const QString& sql, std::vector<QStringList>* rows, QString* error) = 0;
};

// The step a database has taken: 0 for a new one, -1 when it cannot be read.
int SchemaVersion(SchemaLink& db, QString* error = nullptr);
int SchemaVersion(QSqlDatabase& db, QString* error = nullptr);

enum class MigrationResult { Done, Failed, Newer, Older };
// Takes the steps up to `target` (every step by default). Newer: the
// database was made by a newer program; it is left as it is. Older: the
// server's tables are missing or older, and this login may not change
// them (a classroom's or a teacher's: see server_access.h); nothing is
// changed, and `error` says what an administrator does.
MigrationResult Migrate(SchemaLink& db, QString* error, int target = -1);
MigrationResult Migrate(QSqlDatabase& db, QString* error, int target = -1);

// The columns of a kept sheet as the first tables had them, in the order
// the queries list them.
QString SheetColumns();
// Those and the ones added since (the class): every column a sheet is kept with.
QString StoredColumns();

} // namespace sansu
