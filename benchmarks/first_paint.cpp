// A fresh process for the benchmarks that time what only happens once per
// process. It prints its figures on stdout, one "name value" a line, and ends.
//
//   sansu_first_paint splash        starts as the program does and reports
//                                   when the splash screen was exposed and
//                                   when it had painted (steady clock, ns)
//   sansu_first_paint window NAME   opens window NAME once and reports how
//                                   long it took to paint (open_ns); a bare
//                                   window is shown and painted first, so the
//                                   figure holds what opening this window
//                                   costs, not what starting Qt costs
//   sansu_first_paint window NAME cold
//                                   the same without the bare window first
//   sansu_first_paint rss           starts as the program does, then opens
//                                   every drill window and presses Start in
//                                   each at level 3, and reports the resident
//                                   memory at the splash and with all open (kB)
#include "paint_probe.h"

#include "frame/drill_form.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using sansu::bench::NowNs;
using sansu::bench::PaintProbe;
using sansu::bench::Report;

// A field of /proc/self/status ("VmRSS"), in kB.
std::int64_t StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int Splash(sansu::Program& program)
{
    PaintProbe probe;
    program.start();
    if (!probe.waitForPaint())
        return 1;
    Report("exposed_ns", probe.exposedNs());
    Report("painted_ns", probe.paintedNs());
    return 0;
}

int Window(sansu::Program& program, const QString& name, bool cold)
{
    if (!cold) {
        PaintProbe probe;
        auto bare = std::make_unique<QWidget>();
        bare->resize(492, 283);
        bare->show();
        if (!probe.waitForPaint())
            return 1;
        bare.reset();
        Settle();
    }
    if (!program.registry().knows(name))
        return 2;
    PaintProbe probe;
    const std::int64_t begin = NowNs();
    program.registry().showWindow(name);
    if (!probe.waitForPaint())
        return 1;
    Report("open_ns", probe.paintedNs() - begin);
    return 0;
}

int Memory(sansu::Program& program)
{
    if (const int failed = Splash(program))
        return failed;
    Settle();
    Report("splash_rss_kb", StatusKb("VmRSS"));
    int drills = 0;
    for (const QString& name : program.registry().names()) {
        QWidget* w = program.registry().showWindow(name);
        auto* drill = qobject_cast<sansu::DrillForm*>(w);
        if (!drill) {
            if (w && name != QLatin1String("frmSplash"))
                w->close();
            continue;
        }
        if (auto* level3 = drill->findChild<QRadioButton*>(QStringLiteral("Option7")))
            level3->setChecked(true);
        drill->start();
        Settle();
        ++drills;
    }
    Settle();
    Report("drills", drills);
    Report("drills_rss_kb", StatusKb("VmRSS"));
    Report("peak_rss_kb", StatusKb("VmHWM"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // What main() of the program does before its first window, in the same order.
    const auto app = sansu::OpenApplication(argc, argv);
    sansu::Program::configureApplication(*app);
    if (const QString warning = sansu::MissingJapaneseFontWarning(); !warning.isEmpty())
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    sansu::Program program;

    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "splash") == 0)
        return Splash(program);
    if (std::strcmp(mode, "window") == 0 && argc > 2)
        return Window(program, QString::fromLocal8Bit(argv[2]), argc > 3 && std::strcmp(argv[3], "cold") == 0);
    if (std::strcmp(mode, "rss") == 0)
        return Memory(program);
    std::fprintf(stderr, "usage: %s splash | window NAME [cold] | rss\n", argv[0]);
    return 2;
}
