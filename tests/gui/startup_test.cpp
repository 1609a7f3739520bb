// What the program says when it cannot start as it should: without a display
// it ends plainly, without a Japanese font it names the packages to install.
// The real program runs as a child process.
#include "shell/startup.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

QStringList LinesNaming(const QByteArray& output, const QString& word)
{
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n')))
        if (line.contains(word))
            lines << line;
    return lines;
}

// Runs the program in `env` until it gives up starting; what it said on
// stderr. It ends plainly with status 1 (no abort, no core dump) and says
// nothing on stdout.
QByteArray FailedStartMessages(const QProcessEnvironment& env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SANSU_PROGRAM), {});
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal (abort)";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    return program.readAllStandardError();
}

// The DISPLAY the program finds: empty for none at all.
class NoDisplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NoDisplayTest, TheProgramSaysSoInOneLineAndEndsWithoutACoreDump)
{
    QProcessEnvironment env = WithoutDisplay();
    if (!GetParam().empty())
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(GetParam()));
    const QByteArray err = FailedStartMessages(env);
    EXPECT_EQ(LinesNaming(err, QStringLiteral("no display found")).size(), 1) << err.toStdString();
    EXPECT_FALSE(err.contains("einstall")) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest,
                         ::testing::Values(std::string(), std::string(":9999")),
                         [](const auto& info) { return info.param.empty() ? "Unset" : "Unreachable"; });

// The toolkit failing to start for a reason other than a display: its own
// message is passed on, and the program ends plainly all the same.
TEST(StartUp, AnotherFailureToStartIsSaidInTheToolkitsOwnWords)
{
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuchplatform"));
    const QByteArray err = FailedStartMessages(env);
    EXPECT_TRUE(LinesNaming(err, QStringLiteral("no display found")).isEmpty()) << err.toStdString();
    EXPECT_EQ(LinesNaming(err, QStringLiteral("nosuchplatform")).size(), 1) << err.toStdString();
    EXPECT_EQ(LinesNaming(err, QStringLiteral("sansu6: This application failed to start")).size(), 1)
        << err.toStdString();
}

// What is said for each way the toolkit gives up: only a display it could not
// reach makes the plain line; anything else is said as the toolkit said it.
TEST(StartUp, StartFailureNamesTheDisplayOnlyWhenThereIsNone)
{
    const QString fatal = QStringLiteral("This application failed to start because no Qt platform plugin could be "
                                         "initialized. Reinstalling the application may fix this problem.");
    const struct {
        const char* what;
        std::vector<HeldMessage> before;
        bool noDisplay;
    } cases[] = {
        {"xcb reached no display", {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :5"}}, true},
        {"wayland reached no display", {{QtWarningMsg, "qt.qpa.wayland", "Failed to create wl_display (No such file)"}}, true},
        {"no such platform plugin", {{QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"abc\" in \"\""}}, false},
        {"nothing said before", {}, false},
        {"a display warning of another kind", {{QtWarningMsg, "qt.qpa.xcb", "XKeyboard extension not present"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString said = StartFailure(fatal, c.before);
        EXPECT_EQ(said.contains(QLatin1String("no display found")), c.noDisplay) << said.toStdString();
        EXPECT_EQ(said.contains(QLatin1String("einstall")), !c.noDisplay) << said.toStdString();
        for (const HeldMessage& m : c.before)
            EXPECT_EQ(said.contains(m.text), !c.noDisplay) << said.toStdString();
    }
}

TEST(StartUp, WithoutAJapaneseFontOneLineNamesTheFontPackagesAndTheProgramRuns)
{
    // A font configuration that knows only the Latin DejaVu faces.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                              "<cachedir>%1</cachedir></fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();

    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SANSU_PROGRAM), {});
    program.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(program.waitForStarted(30000));
    QByteArray err;
    while (!err.contains("fonts-ipafont-mincho") && program.waitForReadyRead(60000))
        err += program.readAllStandardError();
    // Still running, showing its splash screen.
    EXPECT_EQ(program.state(), QProcess::Running) << err.toStdString();
    program.kill();
    program.waitForFinished(30000);
    err += program.readAllStandardError();
    const QStringList lines = LinesNaming(err, QStringLiteral("fonts-ipafont-gothic"));
    ASSERT_EQ(lines.size(), 1) << err.toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("fonts-ipafont-mincho")));
}

// The libraries the program needs only to print (its printing module, the
// toolkit's printing library, the print server's) or to show the records
// (the records window's module) are loaded when they are first used, never
// with the program: as the dynamic loader lists what it would load at start.
TEST(StartUp, ThePrintingAndRecordsLibrariesAreNotLoadedWithTheProgram)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(SANSU_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString loaded = QString::fromLocal8Bit(program.readAllStandardOutput());
    ASSERT_TRUE(loaded.contains(QStringLiteral("libQt6Widgets"))) << loaded.toStdString();
    for (const char* library : {"libsansu_printer", "libQt6PrintSupport", "libcups", "libsansu_records_view"})
        EXPECT_FALSE(loaded.contains(QLatin1String(library))) << library << " is loaded with the program";
}

TEST(StartUp, WithTheJapaneseFontsInstalledNothingIsSaid)
{
    EXPECT_EQ(MissingJapaneseFontWarning(), QString());
}

} // namespace
} // namespace sansu::test
