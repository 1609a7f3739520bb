#include "records/server_setup_sql.h"

#include "records/records_schema.h"

namespace sansu {

QString ServerSetupSql()
{
    QString sql = QStringLiteral(
                      "-- The records of sansu6 (６年生の算数) on a school's PostgreSQL server: version %1 of its "
                      "tables.\n"
                      "-- Run it once, in the database the machines name, as a role that may make roles (the\n"
                      "-- database's owner with CREATEROLE, or a superuser):\n"
                      "--   sansu6 --server-setup-sql | psql -v ON_ERROR_STOP=1 -d sansu\n"
                      "-- It makes the tables in the first schema of the search path (public unless set\n"
                      "-- otherwise), the group roles sansu_classroom and sansu_teacher where they are missing,\n"
                      "-- and what each may do. A database that holds the records already is left as it is\n"
                      "-- (records_schema is there). Then give each classroom machine a login in\n"
                      "-- sansu_classroom, placed in its class, and each teacher one in sansu_teacher:\n"
                      "--   CREATE ROLE pc_6_1_01 LOGIN IN ROLE sansu_classroom;\n"
                      "--   INSERT INTO classroom_logins (login, class_name) VALUES ('pc_6_1_01', '6年1組');\n"
                      "--   CREATE ROLE tanaka LOGIN IN ROLE sansu_teacher;\n"
                      "-- and give each login its password with psql's \\password (never in a statement, which\n"
                      "-- the server's log may keep).\n"
                      "BEGIN;\n"
                      "DO $check$ BEGIN PERFORM pg_advisory_xact_lock(5606);\n"
                      "  IF to_regclass('records_schema') IS NOT NULL THEN RAISE EXCEPTION\n"
                      "    'this database holds the records of sansu6 already (records_schema): nothing is changed';\n"
                      "  END IF; END $check$;\n"
                      "CREATE TABLE records_schema (version INTEGER NOT NULL);\n")
                      .arg(CurrentSchemaVersion());
    // A step's work (texts worked out by the program) changes sheets that
    // are there; a new database holds none, so the statements are the whole
    // of it.
    for (const SchemaStep& step : SchemaSteps()) {
        sql += QStringLiteral("-- step %1\n").arg(step.version);
        for (const QStringList* statements : {&step.statements, &step.postgresOnly})
            for (const QString& statement : *statements)
                sql += statement + QStringLiteral(";\n");
    }
    sql += QStringLiteral("INSERT INTO records_schema (version) VALUES (%1);\nCOMMIT;\n").arg(CurrentSchemaVersion());
    return sql;
}

} // namespace sansu
