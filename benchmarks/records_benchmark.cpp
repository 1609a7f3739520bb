// The records at the sizes a class reaches: the records window of a pupil
// with 10,000 sheets, from its opening until it has painted them, and the
// CSV export of 100,000 sheets; each on the machine's SQLite file and on the
// PostgreSQL server named in SANSU_TEST_POSTGRES (tools/start_postgres.sh;
// skipped without one). The sheets are made once per benchmark, outside the
// timing. Grade with its sheet handed to the records is BM_Grade.
#include "bench_support.h"

#include "records/class_summary.h"
#include "records/csv_export.h"
#include "records/records_access.h"
#include "records/records_file.h"
#include "records/server_setting.h"
#include "records/records_store.h"
#include "shell/menu_page.h"
#include "shell/program.h"
#include "shell/records_view_loader.h"
#include "shell/teacher_records.h"
#include "support/records_history.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace sansu::bench {
namespace {

using test::RealisticHistory;

enum class Where { File, Server };

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The records of one benchmark: a folder of their own (the program's data
// folder for the run), and on the server a schema of their own, dropped at the end.
class Records {
public:
    explicit Records(Where where)
    {
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        if (where == Where::File)
            return;
        const QString server = qEnvironmentVariable("SANSU_TEST_POSTGRES");
        if (server.isEmpty())
            return;
        schema_ = QStringLiteral("b_") + QUuid::createUuid().toString(QUuid::Id128);
        admin(QStringLiteral("CREATE SCHEMA %1").arg(schema_));
        conninfo_ = server + QStringLiteral(" options='-c search_path=%1'").arg(schema_);
    }
    ~Records()
    {
        if (!schema_.isEmpty())
            admin(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema_));
        qunsetenv("SANSU_RECORDS_DATABASE");
    }
    bool usable(Where where) const { return where == Where::File || !conninfo_.isEmpty(); }
    // As the teacher's commands read: the machine's file, or the server
    // through the teacher's connection (the tests' role, which reads all).
    RecordsPlaces place() const { return {{RecordsFolder(), {}}, conninfo_}; }

    bool fill(const std::vector<SheetRecord>& sheets)
    {
        qputenv("SANSU_RECORDS_DATABASE", conninfo_.toUtf8());
        RecordsAccess access = OpenRecordsToRead(place());
        return access.db && access.db->insert(sheets);
    }

private:
    void admin(const QString& sql)
    {
        RecordsDatabase::Opening db =
            RecordsDatabase::openServer(ServerConnectOptions(qEnvironmentVariable("SANSU_TEST_POSTGRES")).options);
        if (db.db)
            QSqlQuery(db.db->connection()).exec(sql);
    }

    QTemporaryDir home_;
    QString schema_;
    QString conninfo_;
};

// What Grade's handler does more with the records: the program makes the
// sheet's record (menu title, pupil, time, uid) and hands it to the writer
// thread. Timed with the writer idle, as a pupil's next Grade finds it.
void BM_HandOverSheet(benchmark::State& state)
{
    Records records(Where::File);
    Program program;
    program.signIn(QStringLiteral("たろう"));
    const GradedSheet sheet{.form = QStringLiteral("Form6"), .level = 2, .operation = {}, .score = 84, .most = 100,
                            .seconds = 95};
    std::vector<double> times;
    for (auto _ : state) {
        program.records().waitForIdle(60000);
        const auto begin = Clock::now();
        program.sheetGraded(sheet, nullptr);
        times.push_back(Seconds(Clock::now() - begin));
        state.SetIterationTime(times.back());
    }
    program.records().waitForIdle(60000);
    // On a busy machine a few hand-overs wait for the processor; the median does not.
    state.counters["median_us"] = Median(times) * 1e6;
}
BENCHMARK(BM_HandOverSheet)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From asking for the window until it has painted the pupil's sheets.
void BM_RecordsWindow(benchmark::State& state, Where where)
{
    Records records(where);
    if (!records.usable(where)) {
        state.SkipWithError("no PostgreSQL server: set SANSU_TEST_POSTGRES");
        return;
    }
    const QString pupil = QStringLiteral("たろう");
    if (!records.fill(RealisticHistory(pupil, static_cast<int>(state.range(0)), QDate::currentDate()))) {
        state.SkipWithError("the sheets could not be written");
        return;
    }
    Program program;
    program.signIn(pupil);
    const auto openAndPaint = [&program] {
        QWidget* window = program.registry().showWindow(QStringLiteral("Records"));
        if (!window)
            return false;
        // Until the window says it shows the sheets (its class is the module's:
        // the signal is found by name).
        if (!window->property("loaded").toBool()) {
            QEventLoop loop;
            QObject::connect(window, SIGNAL(historyShown()), &loop, SLOT(quit()));
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        window->repaint();
        QCoreApplication::processEvents();
        return window->property("loaded").toBool();
    };
    const auto close = [&program] {
        program.registry().closeAll();
        Settle();
    };
    // The module is loaded once per process, as in the program; that first
    // opening is the fresh-process benchmark's.
    if (!openAndPaint()) {
        state.SkipWithError("the records window did not open");
        return;
    }
    close();
    for (auto _ : state) {
        const auto begin = Clock::now();
        const bool ok = openAndPaint();
        state.SetIterationTime(Seconds(Clock::now() - begin));
        close();
        if (!ok)
            state.SkipWithError("the records window did not show the sheets");
    }
}

// The teacher's command without the process around it: open the records, write the file.
void BM_ExportRecords(benchmark::State& state, Where where)
{
    Records records(where);
    if (!records.usable(where)) {
        state.SkipWithError("no PostgreSQL server: set SANSU_TEST_POSTGRES");
        return;
    }
    // A class of pupils, 5,000 sheets each.
    std::vector<SheetRecord> sheets;
    const int total = static_cast<int>(state.range(0));
    for (int pupil = 0; sheets.size() < static_cast<std::size_t>(total); ++pupil)
        for (const SheetRecord& s : RealisticHistory(QStringLiteral("せいと%1").arg(pupil),
                                                      std::min(5000, total - static_cast<int>(sheets.size())),
                                                      QDate::currentDate(), static_cast<unsigned>(pupil)))
            sheets.push_back(s);
    if (!records.fill(sheets)) {
        state.SkipWithError("the sheets could not be written");
        return;
    }
    QDir().mkpath(RecordsFolder());
    const QString file = QDir(RecordsFolder()).filePath(QStringLiteral("class.csv"));
    for (auto _ : state) {
        const auto begin = Clock::now();
        RecordsAccess access = OpenRecordsToRead(records.place());
        const QString error = access.db ? ExportRecords(*access.db, file) : access.error;
        state.SetIterationTime(Seconds(Clock::now() - begin));
        if (!error.isEmpty()) {
            state.SkipWithError(qUtf8Printable(QStringLiteral("the export failed: ") + error));
            return;
        }
    }
}

// The teacher's window's grid: one class of 40 pupils with 10,000 sheets
// each, counted for the year to today (every sheet in the period). Its
// budget is what leaves the window time to open and paint within 300 ms.
void BM_ClassSummary(benchmark::State& state, Where where)
{
    Records records(where);
    if (!records.usable(where)) {
        state.SkipWithError("no PostgreSQL server: set SANSU_TEST_POSTGRES");
        return;
    }
    const QString inClass = QStringLiteral("6年1組");
    const QDate today = QDate::currentDate();
    std::vector<SheetRecord> sheets;
    for (int pupil = 0; pupil < 40; ++pupil)
        for (SheetRecord& s : RealisticHistory(QStringLiteral("せいと%1").arg(pupil), static_cast<int>(state.range(0)),
                                               today, static_cast<unsigned>(pupil))) {
            s.className = inClass;
            sheets.push_back(std::move(s));
        }
    if (!records.fill(sheets)) {
        state.SkipWithError("the sheets could not be written");
        return;
    }
    RecordsAccess access = OpenRecordsToRead(records.place());
    if (!access.db) {
        state.SkipWithError("the records could not be opened");
        return;
    }
    ClassRecords classRecords(*access.db);
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        const std::optional<ClassSummary> summary = classRecords.summary(inClass, today.addYears(-1), today);
        state.SetIterationTime(Seconds(Clock::now() - begin));
        if (!summary || summary->pupils.size() != 40) {
            state.SkipWithError("the summary could not be read");
            return;
        }
        cells = summary->cells.size();
    }
    state.counters["cells"] = static_cast<double>(cells);
}

// The teacher's window over the same class and the same year as
// BM_ClassSummary (two days chosen): from its making to its grid painted,
// the summary read off the window's thread as the window reads it.
void BM_TeacherWindow(benchmark::State& state, Where where)
{
    Records records(where);
    if (!records.usable(where)) {
        state.SkipWithError("no PostgreSQL server: set SANSU_TEST_POSTGRES");
        return;
    }
    std::vector<SheetRecord> sheets;
    for (int pupil = 0; pupil < 40; ++pupil)
        for (SheetRecord& s : RealisticHistory(QStringLiteral("せいと%1").arg(pupil), static_cast<int>(state.range(0)),
                                               QDate::currentDate(), static_cast<unsigned>(pupil))) {
            s.className = QString();
            sheets.push_back(std::move(s));
        }
    RecordsView* view = LoadRecordsView();
    if (!records.fill(sheets) || !view) {
        state.SkipWithError("the sheets could not be written or the module loaded");
        return;
    }
    TeacherRecords source(records.place(), nullptr);
    for (auto _ : state) {
        const auto begin = Clock::now();
        std::unique_ptr<QWidget> window(view->createTeacherWindow(source, {MenuDrills()}));
        window->findChild<QComboBox*>(QStringLiteral("cboPeriod"))->setCurrentIndex(4);
        window->findChild<QDateEdit*>(QStringLiteral("dtFrom"))->setDate(QDate::currentDate().addYears(-1));
        window->findChild<QDateEdit*>(QStringLiteral("dtTo"))->setDate(QDate::currentDate());
        window->show();
        QEventLoop loop;
        QObject::connect(window.get(), SIGNAL(gridShown()), &loop, SLOT(quit()));
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        window->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - begin));
        if (!window->property("loaded").toBool())
            state.SkipWithError("the grid was not shown");
        window.reset();
        Settle();
    }
}

BENCHMARK_CAPTURE(BM_TeacherWindow, SQLite, Where::File)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeacherWindow, PostgreSQL, Where::Server)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassSummary, SQLite, Where::File)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassSummary, PostgreSQL, Where::Server)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecordsWindow, SQLite, Where::File)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecordsWindow, PostgreSQL, Where::Server)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportRecords, SQLite, Where::File)->Arg(100000)->Arg(400000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportRecords, PostgreSQL, Where::Server)->Arg(100000)->Arg(400000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sansu::bench
