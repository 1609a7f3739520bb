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
#include <QProcessEnvironment>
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
Figures RunChild(const QString& program, const QStringList& arguments, std::int64_t* startedNs = nullptr,
                 int scalePercent = 100)
{
    QProcess child;
    if (scalePercent != 100) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scalePercent / 100.0));
        child.setProcessEnvironment(environment);
    }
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
// it to its first paint, after the first menu page has been shown, as a pupil
// meets it. Each round runs, in turn: at 100 % once the windows have been
// prepared while the menu was shown (the iteration time, and median_ms, the
// goal's figure), the same at 200 % (scaled_ms; scaled_ratio, the goal's
// measure, is scaled_ms / median_ms), and at 100 % opened at once, before any
// preparation (unprepared_ms). floor_ms is the window opened again in the
// prepared process, what a first opening can come down to; over_floor is
// median_ms / floor_ms. cold_ms is the window as the process's very first.
void BM_FirstOpening(benchmark::State& state, const QString& name)
{
    std::vector<double> prepared, floor, scaled, unprepared, cold;
    for (auto _ : state) {
        const QStringList warm{QStringLiteral("window"), name, QStringLiteral("warm")};
        const Figures p100 = RunChild(Beside("sansu_first_paint"), warm);
        const Figures p200 = RunChild(Beside("sansu_first_paint"), warm, nullptr, 200);
        const Figures menu = RunChild(Beside("sansu_first_paint"), {QStringLiteral("window"), name, QStringLiteral("menu")});
        const Figures first = RunChild(Beside("sansu_first_paint"), {QStringLiteral("window"), name, QStringLiteral("cold")});
        if (p100.isEmpty() || p200.isEmpty() || menu.isEmpty() || first.isEmpty()) {
            state.SkipWithError("a child process failed");
            return;
        }
        state.SetIterationTime(p100["open_ns"] / 1e9);
        prepared.push_back(p100["open_ns"] / 1e6);
        floor.push_back(p100["again_ns"] / 1e6);
        scaled.push_back(p200["open_ns"] / 1e6);
        unprepared.push_back(menu["open_ns"] / 1e6);
        cold.push_back(first["open_ns"] / 1e6);
    }
    state.counters["median_ms"] = Median(prepared);
    state.counters["floor_ms"] = Median(floor);
    state.counters["over_floor"] = Median(prepared) / Median(floor);
    state.counters["scaled_ms"] = Median(scaled);
    state.counters["scaled_ratio"] = Median(scaled) / Median(prepared);
    state.counters["unprepared_ms"] = Median(unprepared);
    state.counters["cold_ms"] = Median(cold);
}

// Start and Grade of a drill in a fresh process, on whatever platform the
// benchmark runs on (the goal is on a real X server), at 100 % and 200 % in
// turn, each child the median of kStepRounds rounds with the pointer resting
// in the window: grade_us (the iteration time) and grade_200_us against the
// goal of 1 ms, start_us and start_200_us likewise.
constexpr int kStepRounds = 9;

void BM_StepsFresh(benchmark::State& state, const QString& name)
{
    std::vector<double> grade, grade200, start, start200;
    const QStringList arguments{QStringLiteral("steps"), name, QString::number(kStepRounds)};
    for (auto _ : state) {
        const Figures at100 = RunChild(Beside("sansu_first_paint"), arguments);
        const Figures at200 = RunChild(Beside("sansu_first_paint"), arguments, nullptr, 200);
        if (at100.isEmpty() || at200.isEmpty()) {
            state.SkipWithError("a child process failed");
            return;
        }
        state.SetIterationTime(at100["grade_ns"] / 1e9);
        grade.push_back(at100["grade_ns"] / 1e3);
        grade200.push_back(at200["grade_ns"] / 1e3);
        start.push_back(at100["start_ns"] / 1e3);
        start200.push_back(at200["start_ns"] / 1e3);
    }
    state.counters["grade_us"] = Median(grade);
    state.counters["grade_200_us"] = Median(grade200);
    state.counters["start_us"] = Median(start);
    state.counters["start_200_us"] = Median(start200);
}

// Resident memory at the splash and with every drill window open and started
// at level 3, in MB; prepared_MB and prepared_all_drills_MB the same in a
// process that prepared the windows at the splash first (as the program does
// while the pupil is at the splash, the sign-in and the menu).
void BM_MemoryWithEveryDrillOpen(benchmark::State& state)
{
    Figures figures, prepared;
    for (auto _ : state) {
        figures = RunChild(Beside("sansu_first_paint"), {QStringLiteral("rss")});
        prepared = RunChild(Beside("sansu_first_paint"), {QStringLiteral("rss"), QStringLiteral("prepared")});
        if (figures.isEmpty() || prepared.isEmpty()) {
            state.SkipWithError("the child process failed");
            return;
        }
    }
    state.counters["drills"] = figures["drills"];
    state.counters["splash_MB"] = figures["splash_rss_kb"] / 1024.0;
    state.counters["all_drills_MB"] = figures["drills_rss_kb"] / 1024.0;
    state.counters["peak_MB"] = figures["peak_rss_kb"] / 1024.0;
    state.counters["prepared_MB"] = prepared["prepared_rss_kb"] / 1024.0;
    state.counters["prepared_all_drills_MB"] = prepared["drills_rss_kb"] / 1024.0;
}

} // namespace

void RegisterFreshProcessBenchmarks(const QStringList& windows, const QStringList& drills)
{
    benchmark::RegisterBenchmark("BM_StartUpToSplash", BM_StartUpToSplash)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const QString& name : windows)
        benchmark::RegisterBenchmark(("BM_FirstOpening/" + name.toStdString()).c_str(), BM_FirstOpening, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const QString& name : drills)
        benchmark::RegisterBenchmark(("BM_StepsFresh/" + name.toStdString()).c_str(), BM_StepsFresh, name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MemoryWithEveryDrillOpen", BM_MemoryWithEveryDrillOpen)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace sansu::bench
