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

QString Beside(const char* program) { return QCoreApplication::applicationDirPath() + '/' + program; }

// Runs a child to its end and reads its report, adding `started_ns`, the
// moment just before the fork. A child that fails leaves the figures empty.
Figures RunChild(const QString& program, const QStringList& arguments, int scalePercent = 100)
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
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[parts[0]] = parts[1].toDouble();
    }
    figures["started_ns"] = static_cast<double>(started);
    return figures;
}

// One child of a round: the program beside this executable, its arguments
// and the scale it runs at.
struct Child {
    const char* program;
    QStringList arguments;
    int scalePercent = 100;
};

// What every child of one round reported, in the order they ran.
using Round = std::vector<Figures>;

// Runs `children` in turn once per iteration of `state`, so that all of
// them see the same load, and gives every round's figures; the iteration's
// time is what `seconds` reads from its round. A child that fails stops the
// rounds and skips the benchmark with an error (no rounds come back).
template <typename Seconds>
std::vector<Round> AlternatedRounds(benchmark::State& state, const std::vector<Child>& children, Seconds seconds)
{
    std::vector<Round> rounds;
    for (auto _ : state) {
        Round round;
        for (const Child& child : children) {
            round.push_back(RunChild(Beside(child.program), child.arguments, child.scalePercent));
            if (round.back().isEmpty()) {
                state.SkipWithError("a child process failed");
                return {};
            }
        }
        state.SetIterationTime(seconds(round));
        rounds.push_back(std::move(round));
    }
    return rounds;
}

// The median over `rounds` of what `value` reads from each round.
template <typename Value>
double MedianOver(const std::vector<Round>& rounds, Value value)
{
    std::vector<double> values;
    values.reserve(rounds.size());
    for (const Round& round : rounds)
        values.push_back(value(round));
    return Median(std::move(values));
}

// Milliseconds from child `i`'s fork to the moment it reported as `key`.
auto SinceFork(std::size_t i, const char* key)
{
    return [i, key](const Round& round) { return (round[i][key] - round[i]["started_ns"]) / 1e6; };
}

// Child `i`'s figure `key`, divided by `unit` (1e6 for ns to ms).
auto Reported(std::size_t i, const char* key, double unit)
{
    return [i, key, unit](const Round& round) { return round[i][key] / unit; };
}

// From fork to the window exposed (map) and painted, for the bare window, for
// the bare window with one line of Japanese text and for the program's
// splash, run in turn so that all see the same load. The iteration time is
// the program's; the counters are medians over the iterations and the
// program's medians as multiples of each floor's.
void BM_StartUpToSplash(benchmark::State& state)
{
    enum { Bare, Program, Text };
    const std::vector<Round> rounds = AlternatedRounds(
        state,
        {{"bare_qt_window", {}}, {"sansu_first_paint", {QStringLiteral("splash")}},
         {"bare_qt_window", {QStringLiteral("text")}}},
        [](const Round& round) { return SinceFork(Program, "painted_ns")(round) / 1e3; });
    if (rounds.empty())
        return;
    const double bareMap = MedianOver(rounds, SinceFork(Bare, "exposed_ns"));
    const double barePaint = MedianOver(rounds, SinceFork(Bare, "painted_ns"));
    const double textMap = MedianOver(rounds, SinceFork(Text, "exposed_ns"));
    const double textPaint = MedianOver(rounds, SinceFork(Text, "painted_ns"));
    const double map = MedianOver(rounds, SinceFork(Program, "exposed_ns"));
    const double paint = MedianOver(rounds, SinceFork(Program, "painted_ns"));
    state.counters["bare_map_ms"] = bareMap;
    state.counters["bare_paint_ms"] = barePaint;
    state.counters["text_map_ms"] = textMap;
    state.counters["text_paint_ms"] = textPaint;
    state.counters["map_ms"] = map;
    state.counters["paint_ms"] = paint;
    state.counters["map_ratio"] = map / bareMap;
    state.counters["paint_ratio"] = paint / barePaint;
    state.counters["text_map_ratio"] = map / textMap;
    state.counters["text_paint_ratio"] = paint / textPaint;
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
// The prepared process has a pupil signed in, as the program has at the menu
// (the records are open).
void BM_FirstOpening(benchmark::State& state, const QString& name)
{
    enum { Prepared, Scaled, Unprepared, Cold };
    const QStringList warm{QStringLiteral("window"), name, QStringLiteral("warm")};
    const std::vector<Round> rounds = AlternatedRounds(
        state,
        {{"sansu_first_paint", warm},
         {"sansu_first_paint", warm, 200},
         {"sansu_first_paint", {QStringLiteral("window"), name, QStringLiteral("menu")}},
         {"sansu_first_paint", {QStringLiteral("window"), name, QStringLiteral("cold")}}},
        Reported(Prepared, "open_ns", 1e9));
    if (rounds.empty())
        return;
    const double prepared = MedianOver(rounds, Reported(Prepared, "open_ns", 1e6));
    const double floor = MedianOver(rounds, Reported(Prepared, "again_ns", 1e6));
    const double scaled = MedianOver(rounds, Reported(Scaled, "open_ns", 1e6));
    state.counters["median_ms"] = prepared;
    state.counters["floor_ms"] = floor;
    state.counters["over_floor"] = prepared / floor;
    state.counters["scaled_ms"] = scaled;
    state.counters["scaled_ratio"] = scaled / prepared;
    state.counters["unprepared_ms"] = MedianOver(rounds, Reported(Unprepared, "open_ns", 1e6));
    state.counters["cold_ms"] = MedianOver(rounds, Reported(Cold, "open_ns", 1e6));
    // A window that reads what it shows after it opens (the records): until
    // its first paint with it shown.
    if (rounds.front()[Prepared].contains("open_ns_shown"))
        state.counters["shown_ms"] = MedianOver(rounds, Reported(Prepared, "open_ns_shown", 1e6));
}

// Start and Grade of a drill in a fresh process, on whatever platform the
// benchmark runs on (the goal is on a real X server), at 100 % and 200 % in
// turn, each child the median of kStepRounds rounds with the pointer resting
// in the window: grade_us (the iteration time) and grade_200_us against the
// goal of 1 ms, start_us and start_200_us likewise. A handler takes well
// under a millisecond, so the number of rounds is fixed (kFreshRounds) rather
// than left to the minimum time, which would ask for a hundred pairs of
// fresh processes per drill; --benchmark_repetitions gives more.
constexpr int kStepRounds = 9;
constexpr int kFreshRounds = 3;

void BM_StepsFresh(benchmark::State& state, const QString& name)
{
    enum { At100, At200 };
    const QStringList arguments{QStringLiteral("steps"), name, QString::number(kStepRounds)};
    const std::vector<Round> rounds = AlternatedRounds(
        state, {{"sansu_first_paint", arguments}, {"sansu_first_paint", arguments, 200}},
        Reported(At100, "grade_ns", 1e9));
    if (rounds.empty())
        return;
    state.counters["grade_us"] = MedianOver(rounds, Reported(At100, "grade_ns", 1e3));
    state.counters["grade_200_us"] = MedianOver(rounds, Reported(At200, "grade_ns", 1e3));
    state.counters["start_us"] = MedianOver(rounds, Reported(At100, "start_ns", 1e3));
    state.counters["start_200_us"] = MedianOver(rounds, Reported(At200, "start_ns", 1e3));
}

// Resident memory, once in as a pupil goes in (the splash clicked away, the
// sign-in accepted, so the records store is open: store_loaded), with every
// drill window open and started at level 3, in
// MB (all_drills_MB, the goal's figure), against its floor: a bare window
// with one line of Japanese text, the least a Qt program that draws Japanese
// holds (floor_MB, over_floor_MB). Beside it what the windows' pixels take,
// the anonymous and the file-backed part (on X the pixels are shared memory,
// in neither), whether the records window's module was loaded (it must stay
// out until the records window opens), and the same figures in a process that prepared the windows at the splash first (as the program does while the
// pupil is at the splash, the sign-in and the menu). Medians of alternated
// rounds: floor, program, prepared program.
void BM_MemoryWithEveryDrillOpen(benchmark::State& state)
{
    enum { Floor, Program, Prepared };
    const std::vector<Round> rounds = AlternatedRounds(
        state,
        {{"bare_qt_window", {QStringLiteral("text")}}, {"sansu_first_paint", {QStringLiteral("rss")}},
         {"sansu_first_paint", {QStringLiteral("rss"), QStringLiteral("prepared")}}},
        [](const Round&) { return 0.0; });
    if (rounds.empty())
        return;
    const auto mb = [&rounds](std::size_t i, const char* key) { return MedianOver(rounds, Reported(i, key, 1024)); };
    state.counters["drills"] = rounds.front()[Program]["drills"];
    state.counters["floor_MB"] = mb(Floor, "rss_kb");
    state.counters["splash_MB"] = mb(Program, "splash_rss_kb");
    state.counters["all_drills_MB"] = mb(Program, "drills_rss_kb");
    state.counters["over_floor_MB"] = MedianOver(rounds, [](const Round& round) {
        return (round[Program]["drills_rss_kb"] - round[Floor]["rss_kb"]) / 1024;
    });
    state.counters["anon_MB"] = mb(Program, "drills_anon_kb");
    state.counters["files_MB"] = mb(Program, "drills_file_kb");
    state.counters["window_pixels_MB"] = mb(Program, "window_pixels_kb");
    state.counters["peak_MB"] = mb(Program, "peak_rss_kb");
    state.counters["prepared_MB"] = mb(Prepared, "prepared_rss_kb");
    state.counters["prepared_all_drills_MB"] = mb(Prepared, "drills_rss_kb");
    double records = 0;
    for (const Round& round : rounds)
        records = std::max({records, round[Program]["records_view_loaded"], round[Prepared]["records_view_loaded"]});
    state.counters["records_view_loaded"] = records;
    state.counters["store_loaded"] = rounds.front()[Program]["store_loaded"];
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
            ->Iterations(kFreshRounds)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MemoryWithEveryDrillOpen", BM_MemoryWithEveryDrillOpen)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

} // namespace sansu::bench
