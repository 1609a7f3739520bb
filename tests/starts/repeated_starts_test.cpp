// The real program started again and again under one X server, while another
// client keeps connecting and leaving, as programs starting and ending beside
// it do: every start shows its splash screen. The X server resets itself
// whenever its last client leaves, and cuts off a client that connected just
// then before its first request is answered. SANSU_STARTS sets the number of
// starts (10 unless set; 0 runs none).
#include "starts/x_windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace sansu::test {
namespace {

// Connects, asks the server one thing and leaves, again and again.
class ComingAndGoing {
public:
    ComingAndGoing()
        : thread_([this] {
            const SigpipeBlocked cutOff;
            while (!stop_.load()) {
                xcb_connection_t* c = xcb_connect(nullptr, nullptr);
                if (!xcb_connection_has_error(c))
                    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
                xcb_disconnect(c);
            }
        })
    {
    }
    ~ComingAndGoing()
    {
        stop_ = true;
        thread_.join();
    }
    ComingAndGoing(const ComingAndGoing&) = delete;
    ComingAndGoing& operator=(const ComingAndGoing&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(RepeatedStarts, EveryStartShowsTheSplash)
{
    const int starts = qEnvironmentVariableIsSet("SANSU_STARTS") ? qEnvironmentVariableIntValue("SANSU_STARTS") : 10;
    if (starts <= 0)
        GTEST_SKIP() << "SANSU_STARTS asks for no starts";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run under an X server (xvfb-run)";

    // No session bus: without one each start would leave a bus of its own behind.
    QTemporaryDir noBus;
    ASSERT_TRUE(noBus.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("bus")));

    // Two, so that the server is often between a last client leaving and
    // the next arriving.
    const ComingAndGoing other[2];
    QStringList failed;
    for (int i = 1; i <= starts; ++i) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SANSU_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(30000));
        QElapsedTimer waited;
        waited.start();
        bool shown = false;
        while (!(shown = !WindowsOf(program.processId()).empty()) && program.state() == QProcess::Running
               && waited.elapsed() < 60000)
            program.waitForFinished(50);
        if (!shown)
            failed << QStringLiteral("start %1: %2").arg(i).arg(QString::fromLocal8Bit(program.readAllStandardError()));
        program.kill();
        program.waitForFinished(30000);
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.size() << " of " << starts << " starts showed no window:\n"
                                  << failed.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace sansu::test

// A core application only: this process opens no display connection that
// would stay.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
