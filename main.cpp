#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sansu::Program::configureApplication(app);
    sansu::Program program;
    QObject::connect(&program, &sansu::Program::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
