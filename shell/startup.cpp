#include "shell/startup.h"

#include "frame/fonts.h"
#include "shell/sigpipe_blocked.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace sansu {
namespace {

// Messages given while the application is being created, held back until it
// is clear whether there is a display. Any thread of the toolkit may give one.
std::vector<HeldMessage>* held = nullptr;
std::mutex heldMutex;

QString DisplayDetail()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QStringList tried;
    if (!x11.isEmpty())
        tried << QStringLiteral("DISPLAY=%1").arg(x11);
    if (!wayland.isEmpty())
        tried << QStringLiteral("WAYLAND_DISPLAY=%1").arg(wayland);
    return QStringLiteral("cannot connect to %1").arg(tried.join(QStringLiteral(" or ")));
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::lock_guard lock(heldMutex);
    if (!held) {
        // Started on another thread just as the application was created.
        qt_message_output(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        // The toolkit cannot go on; it would abort. Said in its own words,
        // unless it found no display to open windows on.
        const QString said = StartFailure(message, *held);
        std::fprintf(stderr, "%s\n", said.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held->push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
}

// An X server resets itself when its last client leaves, and a client that
// connects during the reset is cut off before its first request is answered:
// the toolkit then finds no display although there is one. (A program that
// ends just as this one starts does that on a display of its own, such as a
// virtual one.) A connection of this program's own, made first and held while
// the toolkit connects, keeps the server from resetting under the toolkit;
// should a reset cut off this connection, it is made again a moment later.
class DisplayHold {
public:
    DisplayHold()
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && !platform.startsWith("xcb")))
            return;
        const SigpipeBlocked writesMayFail;
        // A reset takes a few milliseconds, more on a busy machine. A
        // connection made during one is accepted and then cut off, so it is
        // held only once the server has answered a request on it.
        constexpr int kAttempts = 50;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            xcb_connection_t* held = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(held)) {
                xcb_get_input_focus_reply_t* answer = xcb_get_input_focus_reply(held, xcb_get_input_focus(held), nullptr);
                const bool answered = answer != nullptr;
                std::free(answer);
                if (answered && !xcb_connection_has_error(held)) {
                    connection_ = held;
                    return;
                }
            }
            xcb_disconnect(held);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // No display answers: the toolkit finds the same and says so.
    }
    ~DisplayHold() { xcb_disconnect(connection_); }
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

private:
    xcb_connection_t* connection_ = nullptr;
};

} // namespace

QString StartFailure(const QString& fatal, const std::vector<HeldMessage>& before)
{
    // The display plugins say so in a warning of their own when they cannot
    // reach a display; the fatal message after it is the toolkit's advice.
    const auto noDisplay = std::any_of(before.begin(), before.end(), [](const HeldMessage& m) {
        return (m.category == QLatin1String("qt.qpa.xcb")
                && m.text.contains(QLatin1String("could not connect to display")))
            || (m.category == QLatin1String("qt.qpa.wayland")
                && m.text.contains(QLatin1String("Failed to create wl_display")));
    });
    if (noDisplay)
        return QStringLiteral("sansu6: no display found (%1); start the program on a desktop, "
                              "or inside a virtual display with xvfb-run")
            .arg(DisplayDetail());
    QStringList lines;
    for (const HeldMessage& m : before)
        lines << (m.category.isEmpty() || m.category == QLatin1String("default")
                      ? m.text
                      : m.category + QStringLiteral(": ") + m.text);
    lines << QStringLiteral("sansu6: ") + fatal;
    return lines.join(QLatin1Char('\n'));
}

void ReadFontConfiguration()
{
    // Each new size of a face has the toolkit match it against every offered
    // font for its rendering settings, and a face's fallbacks are sorted from
    // all of them: with the few faces the windows use instead of every
    // installed one, each of these is a fraction of the work. The system's
    // own rules (hinting, antialiasing, aliases) still apply, and a character
    // a face lacks is still found in another of these faces.
    FcConfig* config = FcInitLoadConfig();
    if (config) {
        QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                         "<fontconfig><selectfont><acceptfont>";
        for (const QString& face : DesignFaces())
            xml += "<pattern><patelt name=\"family\"><string>" + face.toHtmlEscaped().toUtf8() + "</string></patelt></pattern>";
        xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
        // The fonts left after the selection are the design faces installed.
        const FcFontSet* left = nullptr;
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse)
            && FcConfigBuildFonts(config))
            left = FcConfigGetFonts(config, FcSetSystem);
        // Without any of them installed, every font stays offered.
        if (left && left->nfont > 0) {
            // The program's own copies of its faces are offered beside them,
            // read here rather than registered with the toolkit when the first
            // font is made, which would hold up the splash.
            if (const QString folder = OwnFontFolder(); !folder.isEmpty())
                for (const char* file : kOwnFaceFiles)
                    FcConfigAppFontAddFile(
                        config, reinterpret_cast<const FcChar8*>(QFile::encodeName(folder + '/' + file).constData()));
            FcConfigSetCurrent(config);
        }
        FcConfigDestroy(config);
    }
    FcInit();
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv)
{
    // The font configuration and the list of installed fonts are read once
    // per process before the first text can be drawn, which takes a good part
    // of starting. They are read on a thread of their own while the toolkit
    // connects to the display and loads its plugins.
    std::thread fonts(ReadFontConfiguration);
    std::vector<HeldMessage> messages;
    held = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileStarting);
    std::unique_ptr<QApplication> app;
    {
        const DisplayHold display;
        app = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(previous);
    {
        const std::lock_guard lock(heldMutex);
        held = nullptr;
    }
    fonts.join();
    for (const HeldMessage& m : messages) {
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

QString MissingJapaneseFontWarning()
{
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return {};
    return QStringLiteral("sansu6: no installed font covers Japanese text, so every label shows empty boxes; "
                          "install the packages fonts-ipafont-gothic and fonts-ipafont-mincho");
}

} // namespace sansu
