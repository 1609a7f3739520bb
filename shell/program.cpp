#include "shell/program.h"

#include "elevator/elevator_drills.h"
#include "fraction/fraction_drills.h"
#include "frame/accessible_roles.h"
#include "frame/fonts.h"
#include "hundred/hundred_drills.h"
#include "kernel/random_source.h"
#include "number/number_drills.h"
#include "ratio_geometry/ratio_geometry_drills.h"
#include "shell/app_info.h"
#include "shell/shell_windows.h"
#include "shell/page_printer.h"
#include "shell/print_notice.h"
#include "shell/warm_up.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

namespace sansu {

Program::Program(QObject* parent)
    : QObject(parent)
    , ownRandom_(std::make_unique<ClockRandomSource>())
    , random_(*ownRandom_)
    , registry_(random_)
{
    registerWindows();
}

Program::Program(RandomSource& random, QObject* parent)
    : QObject(parent)
    , random_(random)
    , registry_(random_)
{
    registerWindows();
}

Program::~Program()
{
    qApp->removeEventFilter(this);
    registry_.closeAll();
}

void Program::configureApplication(QApplication& app)
{
    InstallFontSubstitutions();
    // Anything not given a font of its own (a message box, a group box's
    // title before its font is set) is Japanese text too.
    QApplication::setFont(DesignFont(Face::Gothic, 9, false));
    app.setDesktopFileName(AppId());
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setApplicationName(QStringLiteral("sansu6"));
    // Every window carries the program's own icon, so that window managers
    // and task bars show it whether or not the program is installed.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/sansu/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The program decides itself when it ends (no window visible any more).
    app.setQuitOnLastWindowClosed(false);
}

void Program::registerWindows()
{
    // A screen reader sees every window as a frame named by its caption.
    InstallAccessibleRoles();
    registry_.add(ShellWindows(*this));
    menuWindows_ = {QStringLiteral("Form2"), QStringLiteral("Form18")};
    for (const auto& drills : {NumberDrills(), FractionDrills(), RatioGeometryDrills(), ElevatorDrills(), HundredDrills()}) {
        registry_.add(drills);
        for (const WindowEntry& e : drills)
            menuWindows_ << e.name;
    }
    qApp->installEventFilter(this);
}

void Program::start() { registry_.showWindow(QStringLiteral("frmSplash")); }

void Program::warmUpWindows(int delayMs)
{
    warmUp_ = std::make_unique<WarmUp>(registry_, menuWindows_);
    warmUp_->start(delayMs);
}

void Program::quit()
{
    registry_.closeAll();
    finish();
}

void Program::printPage(QWidget* page, QWidget* button)
{
    // A notice from an earlier print is not part of the page.
    PrintNotice::dismiss(page);
    const QPointer<QWidget> at(button);
    const bool sending = printing_.print(RecordPage(page), [at](PrintOutcome outcome) {
        if (at)
            PrintNotice::showBelow(at, outcome);
    });
    // Until the page is through, or the printer is given up on.
    if (sending)
        PrintNotice::showBelow(button, PrintNotice::sendingText(), PrintNotice::kUntilReplaced);
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow() && !checkPending_) {
        // Look once the event loop is back, after the window that replaces
        // this one (if any) is shown.
        checkPending_ = true;
        QTimer::singleShot(0, this, &Program::endIfNoWindowVisible);
    }
    return QObject::eventFilter(watched, event);
}

void Program::endIfNoWindowVisible()
{
    checkPending_ = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return;
    finish();
}

void Program::finish()
{
    if (finished_)
        return;
    finished_ = true;
    emit finished();
}

} // namespace sansu
