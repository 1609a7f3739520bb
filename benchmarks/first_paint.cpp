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
//   sansu_first_paint window NAME menu
//                                   the same after the first menu page has
//                                   been shown and painted, as a pupil meets it
//   sansu_first_paint window NAME warm
//                                   the same once a pupil has signed in (the
//                                   records open) and the windows have been
//                                   prepared while the menu was shown (WarmUp)
//                                   Each also reports again_ns: the window
//                                   closed and opened once more, the floor a
//                                   first opening can come down to. The
//                                   records window also reports open_ns_shown
//                                   and again_ns_shown: until it has painted
//                                   the pupil's sheets, read after it opens.
//   sansu_first_paint grab NAME FILE
//                                   opens window NAME and saves what it shows
//                                   as a PNG, to compare builds pixel by pixel
//   sansu_first_paint steps NAME ROUNDS
//                                   Start and Grade of drill NAME at level 3,
//                                   every box answered wrong, the pointer in
//                                   the window as after a click: the medians
//                                   of ROUNDS rounds (start_ns, grade_ns)
//   sansu_first_paint rss [prepared]
//                                   starts as the program does, goes in as a
//                                   pupil does (the splash clicked away, the
//                                   sign-in accepted: the records store opens),
//                                   then opens every drill window and presses
//                                   Start in each at level 3, and reports the resident
//                                   memory at the splash and with all open (kB):
//                                   all of it, the anonymous part, the pages of
//                                   files (libraries, fonts), what the windows'
//                                   pixels take, and whether the records
//                                   window's module got loaded (it must not:
//                                   the records window is not opened). With "prepared", once the
//                                   windows have been prepared at the splash,
//                                   and then too. SANSU_SMAPS_DUMP=FILE also
//                                   saves /proc/self/smaps at the end there.
#include "paint_probe.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "shell/login_form.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/warm_up.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using sansu::bench::NowNs;
using sansu::bench::PaintProbe;
using sansu::bench::Report;
using sansu::bench::StatusKb;

// Whether a library whose file name holds `name` is mapped into this process.
bool LibraryMapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A left click in the middle of `w`, delivered as the window system's would
// be (this program does not link the test library, which the program does
// not load either; neither is its key press below).
void Click(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &click);
    }
}

// A key pressed and let go on `w`, delivered as the window system's would be.
void PressKey(QWidget* w, Qt::Key key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent press(type, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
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

// Waits, with a bound, until the windows have been prepared.
void PrepareWindows(sansu::Program& program)
{
    program.warmUpWindows(0);
    QElapsedTimer waited;
    waited.start();
    while (!program.warmUp()->isDone() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Opens window `name` and reports how long it took to paint, as `figure`.
// The records window reads the pupil's sheets after it opens and shows them
// when they are read (its property "loaded"): when the first paint of the
// window with its sheets shown is done.
class ShownProbe final : public QObject {
public:
    ShownProbe() { qApp->installEventFilter(this); }
    ~ShownProbe() override { qApp->removeEventFilter(this); }
    ShownProbe(const ShownProbe&) = delete;
    ShownProbe& operator=(const ShownProbe&) = delete;

    void watch(QWidget* window) { window_ = window; }
    // Runs the event loop until then; 0 after `ms` milliseconds without it.
    std::int64_t waitForShown(int ms = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        while (shown_ == 0 && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return shown_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window_ && !paintSeen_ && window_->property("loaded").toBool()) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == window_) {
                paintSeen_ = true;
                QTimer::singleShot(0, this, [this] { shown_ = NowNs(); });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    bool paintSeen_ = false;
    std::int64_t shown_ = 0;
};

bool OpenAndReport(sansu::Program& program, const QString& name, const char* figure)
{
    PaintProbe probe;
    ShownProbe shown;
    const std::int64_t begin = NowNs();
    QWidget* w = program.registry().showWindow(name);
    shown.watch(w);
    if (!probe.waitForPaint())
        return false;
    Report(figure, probe.paintedNs() - begin);
    if (w && w->property("loaded").isValid()) {
        const std::int64_t at = shown.waitForShown();
        if (at == 0)
            return false;
        // (the same paint as the first when the sheets were read before)
        Report((std::string(figure) + "_shown").c_str(), std::max(at, probe.paintedNs()) - begin);
    }
    return true;
}

int Window(sansu::Program& program, const QString& name, const char* before)
{
    const QString first = QString::fromLatin1(before);
    if (first.isEmpty() || first == QLatin1String("menu") || first == QLatin1String("warm")) {
        PaintProbe probe;
        std::unique_ptr<QWidget> bare;
        if (first.isEmpty()) {
            bare = std::make_unique<QWidget>();
            bare->resize(492, 283);
            bare->show();
        } else {
            // The first menu page itself comes after the sign-in.
            program.registry().showWindow(name == QLatin1String("Form1") ? QStringLiteral("frmLogin")
                                                                         : QStringLiteral("Form1"));
        }
        if (!probe.waitForPaint())
            return 1;
        bare.reset();
        Settle();
        if (first == QLatin1String("warm")) {
            // A pupil has signed in (without a name): the records open in the
            // background while the menu shows, as the windows are prepared.
            program.signIn(QString());
            PrepareWindows(program);
        }
    }
    if (!program.registry().knows(name))
        return 2;
    if (!OpenAndReport(program, name, "open_ns"))
        return 1;
    if (QWidget* w = program.registry().openWindow(name))
        w->close();
    Settle();
    return OpenAndReport(program, name, "again_ns") ? 0 : 1;
}

int Grab(sansu::Program& program, const QString& name, const QString& file)
{
    QWidget* w = program.registry().showWindow(name);
    if (!w)
        return 2;
    PaintProbe probe;
    probe.waitForPaint();
    Settle();
    return w->grab().save(file) ? 0 : 1;
}

// The answer boxes a pupil can type in.
QList<sansu::AnswerBox*> AnswerBoxes(sansu::DrillForm* form)
{
    QList<sansu::AnswerBox*> boxes;
    for (sansu::AnswerBox* box : form->findChildren<sansu::AnswerBox*>())
        if (box->isVisibleTo(form) && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    return boxes;
}

std::int64_t MedianNs(std::vector<std::int64_t> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int Steps(sansu::Program& program, const QString& name, int rounds)
{
    auto* form = qobject_cast<sansu::DrillForm*>(program.registry().showWindow(name));
    if (!form)
        return 2;
    PaintProbe probe;
    if (!probe.waitForPaint())
        return 1;
    if (auto* level3 = form->findChild<QRadioButton*>(QStringLiteral("Option7")))
        level3->setChecked(true);
    // The pointer rests in the window, over the Grade button, as after a click.
    if (auto* grade = form->findChild<QWidget*>(QStringLiteral("Command3")))
        QCursor::setPos(grade->mapToGlobal(grade->rect().center()));
    std::vector<std::int64_t> starts, grades;
    for (int i = 0; i < rounds; ++i) {
        Settle();
        std::int64_t begin = NowNs();
        form->start();
        starts.push_back(NowNs() - begin);
        for (sansu::AnswerBox* box : AnswerBoxes(form)) {
            // A board poses a box's problem on the click.
            Click(box);
            box->setText(QStringLiteral("987"));
        }
        Settle();
        begin = NowNs();
        form->grade();
        grades.push_back(NowNs() - begin);
    }
    Report("start_ns", MedianNs(starts));
    Report("grade_ns", MedianNs(grades));
    return 0;
}

int Memory(sansu::Program& program, bool prepared)
{
    if (const int failed = Splash(program))
        return failed;
    Settle();
    Report("splash_rss_kb", StatusKb("VmRSS"));
    if (prepared) {
        PrepareWindows(program);
        Settle();
        Report("prepared_rss_kb", StatusKb("VmRSS"));
    }
    // The pupil's way in: the splash is clicked away and the sign-in is
    // accepted (it hides, and the first menu page shows).
    if (QWidget* splash = program.registry().openWindow(QStringLiteral("frmSplash")))
        PressKey(splash, Qt::Key_Return);
    Settle();
    auto* login = qobject_cast<sansu::LoginForm*>(program.registry().openWindow(QStringLiteral("frmLogin")));
    if (!login)
        return 1;
    login->acceptsPassword = [](const QString&) { return true; };
    login->ok();
    Settle();
    int drills = 0;
    for (const QString& name : program.registry().names()) {
        // Not the pupil's records: their window brings libraries of its own,
        // loaded only when it opens. Nor the two windows passed on the way in.
        if (name == QLatin1String("Records") || name == QLatin1String("frmSplash") || name == QLatin1String("frmLogin"))
            continue;
        QWidget* w = program.registry().showWindow(name);
        auto* drill = qobject_cast<sansu::DrillForm*>(w);
        if (!drill) {
            if (w)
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
    Report("drills_anon_kb", StatusKb("RssAnon"));
    Report("drills_file_kb", StatusKb("RssFile"));
    Report("peak_rss_kb", StatusKb("VmHWM"));
    // What the open windows' pixels take (four bytes a device pixel).
    std::int64_t pixels = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            const qreal ratio = w->devicePixelRatioF();
            pixels += std::llround(w->width() * ratio) * std::llround(w->height() * ratio);
        }
    Report("window_pixels_kb", pixels * 4 / 1024);
    Report("records_view_loaded", LibraryMapped("libsansu_records_view") ? 1 : 0);
    // The records store, opened at the sign-in, is part of the way in.
    Report("store_loaded", LibraryMapped("libsqlite3") ? 1 : 0);
    if (const char* dump = std::getenv("SANSU_SMAPS_DUMP")) {
        QFile smaps(QStringLiteral("/proc/self/smaps")), out(QString::fromLocal8Bit(dump));
        if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(smaps.readAll());
    }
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
    // The program gives its windows their icon once the splash is up.
    sansu::Program::setWindowIcon();
    if (std::strcmp(mode, "window") == 0 && argc > 2)
        return Window(program, QString::fromLocal8Bit(argv[2]), argc > 3 ? argv[3] : "");
    if (std::strcmp(mode, "grab") == 0 && argc > 3)
        return Grab(program, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (std::strcmp(mode, "steps") == 0 && argc > 3)
        return Steps(program, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (std::strcmp(mode, "rss") == 0)
        return Memory(program, argc > 2 && std::strcmp(argv[2], "prepared") == 0);
    std::fprintf(stderr, "usage: %s splash | window NAME [cold|menu|warm] | grab NAME FILE | steps NAME ROUNDS | rss [prepared]\n", argv[0]);
    return 2;
}
