#pragma once

#include <QString>
#include <QStringList>
#include <span>

class QSqlDatabase;

namespace sansu {

// The tables, the same on SQLite and on PostgreSQL, as a list of steps. The
// database keeps the number of the last step it has taken in
// records_schema; opening it takes the steps after that one, in order and
// in one transaction, so a database made by any earlier version is brought
// up to date step by step and keeps its sheets.
struct SchemaStep {
    int version;
    QStringList statements;
    // Work a statement cannot say (texts worked out by the program), after
    // the statements; false, with the error said, when it failed.
    bool (*work)(QSqlDatabase& db, QString* error) = nullptr;
};
std::span<const SchemaStep> SchemaSteps();
int CurrentSchemaVersion();

// The step a database has taken: 0 for a new one, -1 when it cannot be read.
int SchemaVersion(QSqlDatabase& db, QString* error = nullptr);

enum class MigrationResult { Done, Failed, Newer };
// Takes the steps up to `target` (every step by default). Newer: the
// database was made by a newer program; it is left as it is.
MigrationResult Migrate(QSqlDatabase& db, QString* error, int target = -1);

// The columns of a kept sheet, in the order the queries list them.
QString SheetColumns();

} // namespace sansu
