#include "registration.h"

#include "frame/drill_form.h"
#include "shell/program.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The children of the fresh-process benchmarks inherit the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sansu::Program::configureApplication(app);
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
    sansu::bench::RegisterWindowBenchmarks(windows);
    sansu::bench::RegisterDrillStepBenchmarks(drills);
    sansu::bench::RegisterFreshProcessBenchmarks(windows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
