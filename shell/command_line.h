#pragma once

#include <optional>

namespace sansu {

// The program's command line (Qt's QCommandLineParser; sansu6 --help lists
// every command with its options):
//   sansu6                                  the drills, in a window
//   sansu6 --export-records FILE.csv [--class CLASS]
//   sansu6 --report NAME -o FILE.pdf [--class CLASS]
//   sansu6 --worksheets FormN [--level L] [--operation OP] [--count N | --names FILE]
//          [--sheet NUMBER] [--paper a4|b5] [-o FILE.pdf]
//   sansu6 --set-teacher-password
//   sansu6 --server-setup-sql
//   sansu6 --help | --version
// Runs the command the arguments give, without opening a window, and returns
// its exit status (2 for arguments it cannot read, naming what is wrong);
// nothing when they give none and the program starts as usual.
std::optional<int> RunCommandLine(int& argc, char** argv);

} // namespace sansu
