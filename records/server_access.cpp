#include "records/server_access.h"

#include "records/class_name.h"

namespace sansu {
namespace {

// Who may add a sheet of a class, or read a pupil of it: a login that may
// write (or read) the table itself, or one that an administrator placed in
// that class. `what` is INSERT or SELECT.
QString MayUse(const char* what)
{
    return QStringLiteral("has_table_privilege(session_user, 'sheets', '%1')"
                          " OR EXISTS (SELECT FROM classroom_logins l"
                          " WHERE l.login = session_user::text AND l.class_name = p_class_name)")
        .arg(QLatin1String(what));
}

// The refusal a classroom login outside its class gets; it names the
// login, never a value of the sheet.
QString Refuse(const char* doing)
{
    return QStringLiteral("RAISE EXCEPTION 'permission denied: the login % may %1 only the sheets of the class an administrator "
                          "placed it in (classroom_logins)', session_user USING ERRCODE = 'insufficient_privilege';")
        .arg(QLatin1String(doing));
}

const char kAddArguments[] = "text, text, text, text, text, integer, text, integer, integer, integer, bigint, text, text";

} // namespace

QString MayTakeStepsQuery()
{
    return QStringLiteral("SELECT CASE WHEN r.rolsuper OR NOT EXISTS (SELECT FROM pg_roles g"
                          " WHERE g.rolname IN ('%1', '%2') AND pg_has_role(r.oid, g.oid, 'MEMBER'))"
                          " THEN 1 ELSE 0 END FROM pg_roles r WHERE r.rolname = current_user")
        .arg(QLatin1String(kClassroomRole), QLatin1String(kTeacherRole));
}

QStringList ServerAccessStatements()
{
    const QString add = QStringLiteral("sansu_add_sheet(%1)").arg(QLatin1String(kAddArguments));
    const QString pupil = QStringLiteral("sansu_pupil_sheets(text, text)");
    const QString tally = QStringLiteral("sansu_pupil_tally(text, text)");
    return {
        // Roles belong to the whole server, not to one database: made once.
        QStringLiteral("DO $roles$ BEGIN"
                       " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'sansu_classroom') THEN"
                       " CREATE ROLE sansu_classroom NOLOGIN; END IF;"
                       " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'sansu_teacher') THEN"
                       " CREATE ROLE sansu_teacher NOLOGIN; END IF;"
                       " END $roles$"),
        QStringLiteral("CREATE TABLE classroom_logins ("
                       " login TEXT NOT NULL PRIMARY KEY,"
                       " class_name TEXT NOT NULL)"),
        QStringLiteral("CREATE FUNCTION sansu_add_sheet(p_uid text, p_pupil_key text, p_pupil_name text, p_form text,"
                       " p_title text, p_level integer, p_operation text, p_score integer, p_most integer,"
                       " p_seconds integer, p_graded_at bigint, p_version text, p_class_name text)"
                       " RETURNS void LANGUAGE plpgsql SECURITY DEFINER AS $body$ BEGIN"
                       " IF NOT (%1) THEN %2 END IF;"
                       " IF char_length(p_class_name) > %3 THEN RAISE EXCEPTION 'a class name has at most %3"
                       " characters' USING ERRCODE = 'string_data_right_truncation'; END IF;"
                       " INSERT INTO sheets (uid, pupil_key, pupil_name, form, title, level, operation, score, most,"
                       " seconds, graded_at, version, class_name) VALUES (p_uid, p_pupil_key, p_pupil_name, p_form,"
                       " p_title, p_level, p_operation, p_score, p_most, p_seconds, p_graded_at, p_version,"
                       " p_class_name) ON CONFLICT (uid) DO NOTHING;"
                       " END $body$")
            .arg(MayUse("INSERT"), Refuse("add"), QString::number(kMostClassCharacters)),
        QStringLiteral("CREATE FUNCTION sansu_pupil_sheets(p_class_name text, p_pupil_key text)"
                       " RETURNS TABLE (uid text, form text, level integer, operation text, score integer,"
                       " most integer, seconds integer, graded_at bigint)"
                       " LANGUAGE plpgsql STABLE SECURITY DEFINER AS $body$ BEGIN"
                       " IF NOT (%1) THEN %2 END IF;"
                       " RETURN QUERY SELECT s.uid, s.form, s.level, s.operation, s.score, s.most, s.seconds,"
                       " s.graded_at FROM sheets s WHERE s.class_name = p_class_name AND s.pupil_key = p_pupil_key"
                       " ORDER BY s.graded_at, s.uid;"
                       " END $body$")
            .arg(MayUse("SELECT"), Refuse("read")),
        QStringLiteral("CREATE FUNCTION sansu_pupil_tally(p_class_name text, p_pupil_key text)"
                       " RETURNS TABLE (sheets bigint, last_graded_at bigint)"
                       " LANGUAGE plpgsql STABLE SECURITY DEFINER AS $body$ BEGIN"
                       " IF NOT (%1) THEN %2 END IF;"
                       " RETURN QUERY SELECT count(*), coalesce(max(s.graded_at), 0) FROM sheets s"
                       " WHERE s.class_name = p_class_name AND s.pupil_key = p_pupil_key;"
                       " END $body$")
            .arg(MayUse("SELECT"), Refuse("read")),
        // Each function finds only the objects of the schema it was made in
        // (then the session's temporary ones, which it names none of).
        QStringLiteral("DO $pin$ BEGIN"
                       " EXECUTE format('ALTER FUNCTION %1 SET search_path = %I, pg_temp', current_schema());"
                       " EXECUTE format('ALTER FUNCTION %2 SET search_path = %I, pg_temp', current_schema());"
                       " EXECUTE format('ALTER FUNCTION %3 SET search_path = %I, pg_temp', current_schema());"
                       " EXECUTE format('GRANT USAGE ON SCHEMA %I TO sansu_classroom, sansu_teacher',"
                       " current_schema());"
                       " END $pin$")
            .arg(add, pupil, tally),
        // Any login may call them: each lets through only a login that may
        // use the table itself (the tables' owner, a school's own login
        // given rights on it) or a classroom's login placed in the class.
        QStringLiteral("GRANT EXECUTE ON FUNCTION %1, %2, %3 TO PUBLIC").arg(add, pupil, tally),
        QStringLiteral("REVOKE ALL ON sheets, outbox, classroom_logins, records_schema FROM PUBLIC"),
        QStringLiteral("GRANT SELECT ON records_schema TO sansu_classroom, sansu_teacher"),
        QStringLiteral("GRANT SELECT ON sheets TO sansu_teacher"),
    };
}

} // namespace sansu
