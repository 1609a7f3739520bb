// The real program started again and again under one X server, while another
// client keeps connecting and leaving, as programs starting and ending beside
// it do: every start shows its splash screen. The X server resets itself
// whenever its last client leaves, and cuts off a client that connected just
// then before its first request is answered. SANSU_STARTS sets the number of
// starts (10 unless set; 0 runs none).
#include "shell/sigpipe_blocked.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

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

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether a top-level window of process `pid` is on screen, asked through a
// connection of its own that leaves again (a held one would keep the server
// from ever resetting). False also when the server cut the connection off.
bool ShowsAWindow(qint64 pid)
{
    const SigpipeBlocked cutOff;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool shown = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const Owned<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr), &std::free);
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
        if (atom && tree) {
            const xcb_window_t* windows = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()) && !shown; ++i) {
                const Owned<xcb_get_property_reply_t> owner(
                    xcb_get_property_reply(c, xcb_get_property(c, 0, windows[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                                           nullptr),
                    &std::free);
                if (!owner || xcb_get_property_value_length(owner.get()) != 4
                    || *static_cast<const quint32*>(xcb_get_property_value(owner.get())) != pid)
                    continue;
                const Owned<xcb_get_window_attributes_reply_t> attributes(
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr), &std::free);
                shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            }
        }
    }
    xcb_disconnect(c);
    return shown;
}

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
        while (!(shown = ShowsAWindow(program.processId())) && program.state() == QProcess::Running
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
