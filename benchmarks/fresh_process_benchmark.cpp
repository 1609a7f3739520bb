// What happens once per process: start-up to the first painted splash, set
// against a bare Qt window; the first opening of each window; the memory held
// with every drill open. Each figure comes from a child process started
// afresh (sansu_first_paint, bare_qt_window beside this executable).
#include "bench_support.h"
#include "paint_probe.h"
#include "registration.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <vector>

namespace sansu::bench {
namespace {

using Figures = QMap<QByteArray, double>;

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

QString Beside(const char* program) { return QCoreApplication::applicationDirPath() + '/' + program; }

// Runs a child to its end and reads its report. `startedNs` is the moment
// just before the fork; a child that fails leaves the figures empty.
Figures RunChild(const QString& program, const QStringList& arguments, std::int64_t* startedNs = nullptr)
{
    QProcess child;
    const std::int64_t started = NowNs();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        // What the child said goes with the failure; a child that succeeds
        // keeps the toolkit's chatter to itself.
        std::fprintf(stderr, "%s %s failed:\n%s\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     child.readAllStandardError().constData());
        return {};
    }
    if (startedNs)
        *startedNs = started;
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[parts[0]] = parts[1].toDouble();
    }
    return figures;
}

// From fork to the window exposed (map) and painted, for the bare window, for
// the bare window with one line of Japanese text and for the program's
// splash, run in turn so that all see the same load. The iteration time is
// the program's; the counters are medians over the iterations and the
// program's medians as multiples of each floor's.
void BM_StartUpToSplash(benchmark::State& state)
{
    std::vector<double> bareMap, barePaint, textMap, textPaint, map, paint;
    for (auto _ : state) {
        std::int64_t t0 = 0;
        const Figures bare = RunChild(Beside("bare_qt_window"), {}, &t0);
        std::int64_t t1 = 0;
        const Figures program = RunChild(Beside("sansu_first_paint"), {QStringLiteral("splash")}, &t1);
        std::int64_t t2 = 0;
        const Figures text = RunChild(Beside("bare_qt_window"), {QStringLiteral("text")}, &t2);
        if (bare.isEmpty() || program.isEmpty() || text.isEmpty()) {
            state.SkipWithError("a child process failed");
            return;
        }
        bareMap.push_back(Ms(static_cast<std::int64_t>(bare["exposed_ns"]) - t0));
        barePaint.push_back(Ms(static_cast<std::int64_t>(bare["painted_ns"]) - t0));
        map.push_back(Ms(static_cast<std::int64_t>(program["exposed_ns"]) - t1));
        paint.push_back(Ms(static_cast<std::int64_t>(program["painted_ns"]) - t1));
        textMap.push_back(Ms(static_cast<std::int64_t>(text["exposed_ns"]) - t2));
        textPaint.push_back(Ms(static_cast<std::int64_t>(text["painted_ns"]) - t2));
        state.SetIterationTime(paint.back() / 1e3);
    }
    state.counters["bare_map_ms"] = Median(bareMap);
    state.counters["bare_paint_ms"] = Median(barePaint);
    state.counters["text_map_ms"] = Median(textMap);
    state.counters["text_paint_ms"] = Median(textPaint);
    state.counters["map_ms"] = Median(map);
    state.counters["paint_ms"] = Median(paint);
    state.counters["map_ratio"] = Median(map) / Median(bareMap);
    state.counters["paint_ratio"] = Median(paint) / Median(barePaint);
    state.counters["text_map_ratio"] = Median(map) / Median(textMap);
    state.counters["text_paint_ratio"] = Median(paint) / Median(textPaint);
}

// The first opening of a window in a fresh process, from the call that opens
// it to its first paint: the iteration time after a bare window has warmed Qt
// up in that process (what the pupil meets after the splash) and its median,
// median_ms; and cold_ms, the median with the window as the process's very first.
void BM_FirstOpening(benchmark::State& state, const QString& name)
{
    std::vector<double> warmMs, cold;
    for (auto _ : state) {
        const Figures warm = RunChild(Beside("sansu_first_paint"), {QStringLiteral("window"), name});
        const Figures first = RunChild(Beside("sansu_first_paint"), {QStringLiteral("window"), name, QStringLiteral("cold")});
        if (warm.isEmpty() || first.isEmpty()) {
            state.SkipWithError("a child process failed");
            return;
        }
        state.SetIterationTime(warm["open_ns"] / 1e9);
        warmMs.push_back(warm["open_ns"] / 1e6);
        cold.push_back(first["open_ns"] / 1e6);
    }
    state.counters["median_ms"] = Median(warmMs);
    state.counters["cold_ms"] = Median(cold);
}

// Resident memory at the splash and with every drill window open and started
// at level 3, in MB.
void BM_MemoryWithEveryDrillOpen(benchmark::State& state)
{
    Figures figures;
    for (auto _ : state) {
        figures = RunChild(Beside("sansu_first_paint"), {QStringLiteral("rss")});
        if (figures.isEmpty()) {
            state.SkipWithError("the child process failed");
            return;
        }
    }
    state.counters["drills"] = figures["drills"];
    state.counters["splash_MB"] = figures["splash_rss_kb"] / 1024.0;
    state.counters["all_drills_MB"] = figures["drills_rss_kb"] / 1024.0;
    state.counters["peak_MB"] = figures["peak_rss_kb"] / 1024.0;
}

} // namespace

void RegisterFreshProcessBenchmarks(const QStringList& windows)
{
    benchmark::RegisterBenchmark("BM_StartUpToSplash", BM_StartUpToSplash)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const QString& name : windows)
        benchmark::RegisterBenchmark(("BM_FirstOpening/" + name.toStdString()).c_str(), BM_FirstOpening, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MemoryWithEveryDrillOpen", BM_MemoryWithEveryDrillOpen)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace sansu::bench
