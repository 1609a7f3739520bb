#pragma once

#include <QString>
#include <QStringList>

namespace sansu {

// Who may do what on a school's server. Two group roles: sansu_classroom,
// whose members are the classroom machines' logins, and sansu_teacher,
// whose members are the teachers'. An administrator places each classroom
// login in its class (the table classroom_logins). A classroom login can
// neither read nor change the table of sheets: it adds sheets of its class
// and reads one pupil of its class through three functions that run with
// their owner's rights (SECURITY DEFINER, their search_path fixed to the
// schema they were made in, so that no object a login makes can stand in
// for one of theirs). A teacher's login reads the sheets of every class.
//
// The statements, for PostgreSQL only: the group roles are made when they
// are missing, so that the same statements bring an earlier school's
// server up to date and set up a new one.
QStringList ServerAccessStatements();

// The group roles' names.
inline constexpr char kClassroomRole[] = "sansu_classroom";
inline constexpr char kTeacherRole[] = "sansu_teacher";

// A query whose one row and column is 1 when the connection's login may
// take the schema's steps (it is in neither group role, or a superuser),
// else 0: a classroom's or a teacher's login never makes or changes a
// table.
QString MayTakeStepsQuery();

} // namespace sansu
