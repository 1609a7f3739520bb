#include "registration.h"

#include "frame/drill_form.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <utility>

int main(int argc, char** argv)
{
    // The children of the fresh-process benchmarks inherit the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sheets graded here are kept in a folder of this run, never in the
    // user's records or on a school's server.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", data.path().toLocal8Bit());
    qunsetenv("SANSU_RECORDS_DATABASE");
    sansu::ReadFontConfiguration();
    QApplication app(argc, argv);
    sansu::Program::configureApplication(app);
    sansu::Program::setWindowIcon();
    QStringList windows;
    QStringList drills;
    {
        sansu::Program program;
        for (const QString& name : program.registry().names()) {
            windows << name;
            if (qobject_cast<sansu::DrillForm*>(program.registry().showWindow(name)))
                drills << name;
            program.registry().closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // In the order of their names' numbers (Form2 before Form10), so that runs compare line by line.
    const auto order = [](const QString& a, const QString& b) {
        static const QRegularExpression number(QStringLiteral("\\d+$"));
        const auto split = [](const QString& name) {
            const QRegularExpressionMatch m = number.match(name);
            return std::pair(name.left(m.hasMatch() ? m.capturedStart() : name.size()),
                             m.hasMatch() ? m.captured().toInt() : -1);
        };
        return split(a) < split(b);
    };
    std::sort(windows.begin(), windows.end(), order);
    std::sort(drills.begin(), drills.end(), order);
    sansu::bench::RegisterWindowBenchmarks(windows);
    sansu::bench::RegisterDrillStepBenchmarks(drills);
    sansu::bench::RegisterFreshProcessBenchmarks(windows, drills);
    sansu::bench::RegisterWorksheetBenchmarks(drills);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
