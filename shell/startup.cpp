#include "shell/startup.h"

#include "frame/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <vector>

namespace sansu {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// Messages given while the application is being created, held back until it
// is clear whether there is a display.
std::vector<HeldMessage>* held = nullptr;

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
    if (type == QtFatalMsg) {
        // The toolkit found no platform to open windows on; it would abort.
        const QString line = QStringLiteral("sansu6: no display found (%1); start the program on a desktop, "
                                            "or inside a virtual display with xvfb-run")
                                 .arg(DisplayDetail());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held->push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
}

} // namespace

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
        if (left && left->nfont > 0)
            FcConfigSetCurrent(config);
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
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    held = nullptr;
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
