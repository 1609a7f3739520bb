// Start and Grade must answer at once, also on the hundred-square boards. The
// iteration time is the handler alone (the drill's own start() and grade(), as
// the buttons call them) at level 3 with every box answered wrong, every box
// of a board that poses its problem on a click clicked first; paint_ms is the
// repaint that follows, until the window shows the result. A click on an
// answer box is timed too: on the board of applied problems it poses the
// box's question, and what a screen reader is told follows it.
#include "bench_support.h"
#include "registration.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "records/records_store.h"
#include "shell/program.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace sansu::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A number no drill expects at level 3 in any box.
const QString kWrong = QStringLiteral("987");

QList<AnswerBox*> AnswerBoxes(DrillForm* form)
{
    QList<AnswerBox*> boxes;
    for (AnswerBox* box : form->findChildren<AnswerBox*>())
        if (box->isVisibleTo(form) && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    return boxes;
}

// Clicks every box the pupil can answer in (a board poses a box's problem on
// the click) and types a wrong answer into each.
void AnswerEveryBoxWrong(DrillForm* form)
{
    for (AnswerBox* box : AnswerBoxes(form)) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->setText(kWrong);
    }
}

struct OpenDrill {
    Program program;
    DrillForm* form = nullptr;

    explicit OpenDrill(const QString& name)
        : form(qobject_cast<DrillForm*>(program.registry().showWindow(name)))
    {
        if (auto* level3 = form->findChild<QRadioButton*>(QStringLiteral("Option7")))
            level3->setChecked(true);
        Settle();
    }

    // Lets the records' writer keep the sheets graded so far. A pupil grades
    // a sheet a minute, not hundreds a second: each step is timed with the
    // writer idle, as it is for a pupil, and not against a queue of sheets.
    void settleRecords() { program.records().waitForIdle(60000); }
};

// Runs `step` timed, then the repaint it causes, timed apart.
void TimeStep(benchmark::State& state, const std::function<void()>& step, double& paintSeconds)
{
    const auto begin = Clock::now();
    step();
    const auto handled = Clock::now();
    Settle();
    paintSeconds += Seconds(Clock::now() - handled);
    state.SetIterationTime(Seconds(handled - begin));
}

void BM_Start(benchmark::State& state, const QString& name)
{
    OpenDrill drill(name);
    double paint = 0;
    for (auto _ : state) {
        // Start clears a graded sheet: its boxes hold answers and corrections.
        drill.form->start();
        AnswerEveryBoxWrong(drill.form);
        drill.form->grade();
        Settle();
        drill.settleRecords();
        TimeStep(state, [&] { drill.form->start(); }, paint);
    }
    state.counters["paint_ms"] = benchmark::Counter(paint * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_Grade(benchmark::State& state, const QString& name)
{
    OpenDrill drill(name);
    double paint = 0;
    for (auto _ : state) {
        drill.form->start();
        AnswerEveryBoxWrong(drill.form);
        Settle();
        drill.settleRecords();
        TimeStep(state, [&] { drill.form->grade(); }, paint);
    }
    state.counters["paint_ms"] = benchmark::Counter(paint * 1e3, benchmark::Counter::kAvgIterations);
}

// Each click on a box of a started sheet, in the order of the boxes, the
// iteration time the mean of the sheet's clicks (its handler alone, as
// QTest delivers the press and release); last_click_us is the sheet's last
// click, when every other box has been clicked (on the board, posed).
void BM_Click(benchmark::State& state, const QString& name)
{
    OpenDrill drill(name);
    double last = 0;
    for (auto _ : state) {
        drill.form->start();
        Settle();
        drill.settleRecords();
        const QList<AnswerBox*> boxes = AnswerBoxes(drill.form);
        Clock::duration total{};
        for (AnswerBox* box : boxes) {
            const auto begin = Clock::now();
            QTest::mouseClick(box, Qt::LeftButton);
            const auto clicked = Clock::now();
            total += clicked - begin;
            last += box == boxes.back() ? Seconds(clicked - begin) : 0;
        }
        Settle();
        state.SetIterationTime(boxes.isEmpty() ? 0 : Seconds(total) / static_cast<double>(boxes.size()));
    }
    state.counters["last_click_us"] = benchmark::Counter(last * 1e6, benchmark::Counter::kAvgIterations);
}

} // namespace

void RegisterDrillStepBenchmarks(const QStringList& drills)
{
    for (const QString& name : drills) {
        benchmark::RegisterBenchmark(("BM_Start/" + name.toStdString()).c_str(), BM_Start, name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Grade/" + name.toStdString()).c_str(), BM_Grade, name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Click/" + name.toStdString()).c_str(), BM_Click, name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace sansu::bench
