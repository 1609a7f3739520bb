#pragma once

#include <QString>
#include <optional>

namespace sansu {

// The commands of a teacher or of whoever runs the machine, run without a
// display; each returns the program's exit status (0 done, 1 failed, having
// said why on stderr).

// Every pupil's sheets (of one class with `className`) as CSV. With a
// school server, read through the teacher's connection.
int ExportRecordsCommand(const QString& file, const std::optional<QString>& className);
// One pupil's report as PDF: the pupil of `className`, or of this
// machine's class. Makes its own application (the report is drawn).
int ReportCommand(const QString& typedName, const QString& file, const std::optional<QString>& className, int& argc,
                  char** argv);
// Asks for the teacher's password twice on the terminal, unseen, and keeps
// its hash (teacher_password.h).
int SetTeacherPasswordCommand();
// Prints the server's set-up as SQL (server_setup_sql.h).
int ServerSetupSqlCommand();

} // namespace sansu
