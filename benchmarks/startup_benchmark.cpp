// Opening a window must feel instant: these measure creating, showing and
// closing each window the registry knows, and starting the program.
#include "bench_support.h"
#include "registration.h"

#include "shell/program.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace sansu::bench {
namespace {

void BM_OpenWindow(benchmark::State& state, const QString& name)
{
    sansu::test::ScriptedRandom random;
    sansu::Program program(random);
    for (auto _ : state) {
        QWidget* w = program.registry().showWindow(name);
        benchmark::DoNotOptimize(w);
        w->close();
        Settle();
    }
}

void BM_StartProgram(benchmark::State& state)
{
    for (auto _ : state) {
        sansu::Program program;
        program.start();
        QCoreApplication::processEvents();
        program.registry().closeAll();
        Settle();
    }
}
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond);

} // namespace

void RegisterWindowBenchmarks(const QStringList& windows)
{
    for (const QString& name : windows)
        benchmark::RegisterBenchmark(("BM_OpenWindow/" + name.toStdString()).c_str(), BM_OpenWindow, name)
            ->Unit(benchmark::kMillisecond);
}

} // namespace sansu::bench
