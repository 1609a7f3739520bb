// main() of the test programs that use Qt: one QApplication for all tests,
// on the offscreen platform unless the caller chose another.
#include "frame/look.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot raise windows and says so on every show; that
// line tells nothing about the program.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    previousHandler = qInstallMessageHandler(quietHandler);
    // No test sends a page to this machine's printers: the tests' default
    // printer is a queue that does not exist. The one test that prints
    // through a real queue uses the queue the test set-up made for it.
    qputenv("LPDEST", "sansu-tests-print-to-pdf");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sheets the tests grade are kept in a folder of this test process,
    // never in the user's records or on a school server of the machine.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", data.path().toLocal8Bit());
    // Nor are the look settings the tests choose kept for the user.
    qputenv("XDG_CONFIG_HOME", data.path().toLocal8Bit());
    qunsetenv("SANSU_RECORDS_DATABASE");
    // The tests see the fonts the program offers the toolkit.
    sansu::ReadFontConfiguration();
    QApplication app(argc, argv);
    sansu::Program::configureApplication(app);
    // The screenshots of every window in another colour setting
    // (tools/screenshots.sh with SANSU_TEST_COLOURS=clear or inverted).
    if (const auto colours = sansu::ColoursNamed(qEnvironmentVariable("SANSU_TEST_COLOURS")))
        sansu::ShowColours(*colours);
    sansu::Program::setWindowIcon();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
