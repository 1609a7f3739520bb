#pragma once

#include <optional>

namespace sansu {

// The teacher's commands:
//   sansu6 --export-records FILE.csv   every pupil's sheets as CSV
//   sansu6 --report NAME -o FILE.pdf   one pupil's progress report as PDF
// Runs the command the arguments give, without opening a window, and returns
// its exit status; nothing when they give none and the program starts as usual.
std::optional<int> RunCommandLine(int& argc, char** argv);

} // namespace sansu
