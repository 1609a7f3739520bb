// Printing must not keep a pupil waiting, and a printed page must be small and
// sharp. Each round prints the first menu page (its background picture and
// every text) and then a page of the same size that holds one line of text,
// as the print button does: the page recorded as drawing commands, a printer
// opened, the recording drawn onto its page until the job is handed over.
// The printer is the CUPS queue named in SANSU_TEST_PRINT_QUEUE (the tests'
// own; the time then ends with the job in the queue), or else a PDF file.
// The time is the menu page's; one_line_ms is the one-line page's, ratio the
// menu page's median over it, and menu_KB and one_line_KB the sizes of the
// PDF files (when printing to files).
#include "bench_support.h"

#include "frame/fonts.h"
#include "printer/qt_printer.h"
#include "shell/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace sansu::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The test queue when there is one, else a PDF file at `file`.
std::unique_ptr<QPrinter> OpenPrinter(const QString& queue, const QString& file)
{
    if (!queue.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
        if (!info.isNull())
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// From the click to the job handed over: recording, opening the printer, drawing.
double PrintMs(QWidget* page, const QString& queue, const QString& file, benchmark::State& state)
{
    const auto begin = Clock::now();
    const PageRecording recording = RecordPage(page);
    const std::unique_ptr<QPrinter> printer = OpenPrinter(queue, file);
    printer->setDocName(recording.title);
    if (!PrintPages({recording}, *printer).ok)
        state.SkipWithError("the page could not be printed");
    return Milliseconds(Clock::now() - begin);
}

void BM_PrintPage(benchmark::State& state)
{
    Program program;
    QWidget* menu = program.registry().showWindow(QStringLiteral("Form1"));
    QWidget oneLine;
    oneLine.resize(menu->size());
    auto* line = new QLabel(QStringLiteral("画面をクリックすると、 つぎにすすみます"), &oneLine);
    line->setFont(DesignFont(Face::Gothic, 9, false));
    line->move(10, 10);
    oneLine.show();
    Settle();

    const QString queue = qEnvironmentVariable("SANSU_TEST_PRINT_QUEUE");
    QTemporaryDir folder;
    const QString menuFile = folder.filePath(QStringLiteral("menu.pdf"));
    const QString lineFile = folder.filePath(QStringLiteral("one_line.pdf"));
    std::vector<double> menuMs;
    std::vector<double> lineMs;
    for (auto _ : state) {
        menuMs.push_back(PrintMs(menu, queue, menuFile, state));
        lineMs.push_back(PrintMs(&oneLine, queue, lineFile, state));
        state.SetIterationTime(menuMs.back() / 1000.0);
    }
    state.counters["one_line_ms"] = Median(lineMs);
    state.counters["ratio"] = Median(menuMs) / std::max(Median(lineMs), 1e-9);
    if (QFileInfo::exists(menuFile)) {
        state.counters["menu_KB"] = static_cast<double>(QFileInfo(menuFile).size()) / 1024.0;
        state.counters["one_line_KB"] = static_cast<double>(QFileInfo(lineFile).size()) / 1024.0;
    }
    state.SetLabel(QFileInfo::exists(menuFile) ? "to PDF files" : "to the queue " + queue.toStdString());
    program.registry().closeAll();
    Settle();
}

// A few rounds: printing to the queue leaves every job to be converted by the
// print server afterwards.
BENCHMARK(BM_PrintPage)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sansu::bench
