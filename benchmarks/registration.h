#pragma once

#include <QStringList>

// Each benchmark file registers its benchmarks for the windows the program
// knows, which main() finds by opening each once.
namespace sansu::bench {

// Every window by name, and those of them that are drills.
void RegisterWindowBenchmarks(const QStringList& windows);
void RegisterDrillStepBenchmarks(const QStringList& drills);
void RegisterFreshProcessBenchmarks(const QStringList& windows, const QStringList& drills);
void RegisterWorksheetBenchmarks(const QStringList& drills);

} // namespace sansu::bench
