// Worksheets. BM_WorksheetHandOver/<form>: "いんさつ" on a started drill, from
// the click to the page handed to the printing service, all of it on the
// user-interface thread (the window's sheet read, its number checked by
// drawing it again, the page laid out and recorded); the rest (the PDF, the
// printer) is the printing thread's and is waited for between rounds, not
// timed. BM_ClassSet/<form>: a class set of 40 different sheets and their 40
// keys, drawn, laid out and made into one PDF document, as
// `sansu6 --worksheets <form> --count 40 -o set.pdf` does; KB_per_page is
// the document's size over its 80 pages.
#include "bench_support.h"
#include "registration.h"

#include "drill_catalogue.h"
#include "frame/drill_form.h"
#include "printer/qt_printer.h"
#include "printer/worksheet/worksheet_pdf.h"
#include "printer/worksheet/worksheet_set.h"
#include "shell/program.h"
#include "worksheets/worksheet_pictures.h"

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <deque>
#include <random>

namespace sansu::bench {
namespace {

using Clock = std::chrono::steady_clock;

void BM_WorksheetHandOver(benchmark::State& state, const char* form)
{
    ClockRandomSource random;
    Program program(random);
    QTemporaryDir folder;
    program.printService().setOpenPrinter([path = folder.filePath(QStringLiteral("page.pdf"))] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return std::make_unique<QtPrinter>(std::move(printer));
    });
    auto* drill = qobject_cast<DrillForm*>(program.registry().showWindow(QString::fromLatin1(form)));
    Settle();
    drill->start();
    auto* button = drill->findChild<QPushButton*>(QStringLiteral("Command5"));
    for (auto _ : state) {
        const auto begin = Clock::now();
        button->click();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        while (program.printService().isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        Settle();
    }
    program.registry().closeAll();
    Settle();
}

void BM_ClassSet(benchmark::State& state, const char* form)
{
    const DrillEntry* entry = FindDrill(QString::fromLatin1(form));
    WorksheetSetOrder order{.entry = entry, .choice = {.level = 3}, .count = 40};
    order.picture = WorksheetPictureOf(entry->model.form);
    std::mt19937 seeds(12345);
    std::uniform_int_distribution<std::uint32_t> seed(1, ClockRandomSource::kSeeds - 1);
    QByteArray pdf;
    for (auto _ : state) {
        const std::vector<SheetNumber> numbers = DrawSetNumbers(order, [&] { return seed(seeds); }).numbers;
        pdf = WorksheetPdf(DrawWorksheetSet(order, numbers), order.paper);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["KB_per_page"] = static_cast<double>(pdf.size()) / 1024.0 / 80.0;
}

} // namespace

void RegisterWorksheetBenchmarks(const QStringList& drills)
{
    static std::deque<std::string> names; // the benchmarks keep pointers to them
    for (const QString& drill : drills) {
        const char* form = names.emplace_back(drill.toStdString()).c_str();
        benchmark::RegisterBenchmark(("BM_WorksheetHandOver/" + names.back()).c_str(), BM_WorksheetHandOver, form)
            ->UseManualTime()
            ->Iterations(15)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* form : {"Form6", "Form12", "Form15", "Form16"})
        benchmark::RegisterBenchmark((std::string("BM_ClassSet/") + form).c_str(), BM_ClassSet, form)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
}

} // namespace sansu::bench
