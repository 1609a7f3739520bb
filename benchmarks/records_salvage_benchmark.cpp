// The records at a class's sizes, read whole once: a pupil's 100,000 sheets
// read as the program reads them when the pupil signs in (the records window
// and the pupil's own bests are then given them without reading again), and
// a records file of 100,000 sheets with a page overwritten, opened: moved
// aside and its readable sheets carried into a new file, once.
#include "bench_support.h"

#include "records/damaged_file.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "support/records_history.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace sansu::bench {
namespace {

// A class of pupils, 5,000 sheets each.
std::vector<SheetRecord> ClassSheets(int total)
{
    std::vector<SheetRecord> sheets;
    for (int pupil = 0; static_cast<int>(sheets.size()) < total; ++pupil)
        for (const SheetRecord& s : test::RealisticHistory(QStringLiteral("せいと%1").arg(pupil),
                                                            std::min(5000, total - static_cast<int>(sheets.size())),
                                                            QDate::currentDate(), static_cast<unsigned>(pupil)))
            sheets.push_back(s);
    return sheets;
}

// From a store's first read of the pupil until its sheets are delivered.
void BM_PupilHistoryFirstRead(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::vector<SheetRecord> sheets =
        test::RealisticHistory(QStringLiteral("たろう"), static_cast<int>(state.range(0)), QDate::currentDate());
    if (!test::DamagedFile::Keep(folder.path(), sheets)) {
        state.SkipWithError("the sheets could not be written");
        return;
    }
    for (auto _ : state) {
        RecordsStore store({folder.path(), {}});
        QEventLoop loop;
        std::size_t read = 0;
        QElapsedTimer timer;
        timer.start();
        store.readHistory(sheets.front().pupilKey, &loop, [&](PupilHistory h) {
            read = h.sheets.size();
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (read != sheets.size())
            state.SkipWithError("not every sheet was read");
    }
}
BENCHMARK(BM_PupilHistoryFirstRead)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening a damaged file of `range` sheets: found damaged, moved aside, and
// every sheet it still holds readable written into a new file.
void BM_SalvageDamagedFile(benchmark::State& state)
{
    const std::vector<SheetRecord> sheets = ClassSheets(static_cast<int>(state.range(0)));
    int carried = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        if (!test::DamagedFile::Keep(folder.path(), sheets)) {
            state.SkipWithError("the sheets could not be written");
            return;
        }
        {
            test::DamagedFile file(RecordsFilePath(folder.path()));
            const std::vector<int> leaves = file.leavesHolding({sheets[sheets.size() / 2].uid});
            if (leaves.empty() || !file.overwrite(leaves.front())) {
                state.SkipWithError("the file could not be damaged");
                return;
            }
        }
        QElapsedTimer timer;
        timer.start();
        state.ResumeTiming();
        const FileOpening opened = OpenRecordsFile(folder.path());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        carried = opened.carriedOver;
        if (opened.movedAsideTo.isEmpty() || carried < static_cast<int>(sheets.size()) - 100)
            state.SkipWithError("the damaged file's sheets were not carried over");
    }
    state.counters["carried_over"] = carried;
}
BENCHMARK(BM_SalvageDamagedFile)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace sansu::bench
