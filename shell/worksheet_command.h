#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sansu {

// The teacher's worksheets, printed without a display:
//   sansu6 --worksheets FormN [--level L] [--operation OP] [--count N | --names FILE]
//          [--sheet NUMBER] [--paper a4|b5] [-o FILE.pdf]
// N different sheets (one for each name of FILE, each carrying that name),
// each with its own number, followed by their answer keys; --sheet draws one
// sheet again from its number. Without -o the set goes to the default printer.

// What the command line asks for, read but not yet done.
struct WorksheetRequest {
    QString form;
    std::optional<int> level{};
    QString operation{};
    std::optional<int> count{};
    QString namesFile{};
    QString sheet{};
    QString paper{};
    QString output{};
};

// Reads the worksheet command's options (the arguments after the program's
// name); nothing when they do not ask for worksheets. `error` says what is
// wrong with them, in one line, when they ask but cannot be read.
std::optional<WorksheetRequest> ReadWorksheetRequest(const QStringList& arguments, QString* error);

// The usage lines of the command.
QString WorksheetUsage();

// Does the request: returns the exit status (0 done, 1 not written or not
// printed, 2 a request that cannot be done), having said why on stderr.
int RunWorksheetRequest(const WorksheetRequest& request, int& argc, char** argv);

} // namespace sansu
