#include "shell/command_line.h"
#include "shell/look_settings.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = sansu::RunCommandLine(argc, argv))
        return *status;
    // The machine's look until a pupil signs in; its size is the toolkit's
    // scale, which is read as the application is made.
    const sansu::LookSettings look = sansu::MachineLook();
    sansu::ScaleBeforeStart(look.textPercent);
    const auto app = sansu::OpenApplication(argc, argv);
    sansu::Program::configureApplication(*app);
    if (const QString warning = sansu::MissingJapaneseFontWarning(); !warning.isEmpty())
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    sansu::Program program;
    program.useLook(look);
    QObject::connect(&program, &sansu::Program::finished, app.get(), &QApplication::quit, Qt::QueuedConnection);
    program.start();
    // Once the splash is up (well within this), in the time the pupil
    // spends at the splash, the sign-in and the menu: the windows' icon,
    // then the windows the menus open.
    QTimer::singleShot(300, &sansu::Program::setWindowIcon);
    program.warmUpWindows(300);
    return app->exec();
}
