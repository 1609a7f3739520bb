#include "printer/printer.h"
#include "shell/module_files.h"

#include <QLibrary>

namespace sansu {
namespace {

using OpenPrinter = Printer* (*)();

// The printing module's way to the default printer, looked up once; null when
// the module cannot be loaded (said once in the log).
OpenPrinter ModuleOpenPrinter()
{
    static const OpenPrinter open = [] {
        QStringList tried;
        if (const QString path = FindModule(QStringLiteral("libsansu_printer.so"), tried); !path.isEmpty()) {
            QLibrary module(path); // stays loaded: a QLibrary unloads only when asked to
            if (auto found = reinterpret_cast<OpenPrinter>(module.resolve("sansu_open_default_printer")))
                return found;
            tried << path + QStringLiteral(" (") + module.errorString() + QLatin1Char(')');
        }
        qWarning("sansu6: the printing module was not found; pages are not printed: %s",
                 qUtf8Printable(tried.join(QStringLiteral(", "))));
        return OpenPrinter(nullptr);
    }();
    return open;
}

// Where pages go when there is no printing module: nowhere, so that each is
// reported as not printed.
class NoModule : public Printer {
public:
    Handed print(const std::vector<PageRecording>&) override { return {}; }
    JobState jobState(int) override { return JobState::Unknown; }
};

} // namespace

std::unique_ptr<Printer> OpenDefaultPrinter()
{
    if (const OpenPrinter open = ModuleOpenPrinter())
        return std::unique_ptr<Printer>(open());
    return std::make_unique<NoModule>();
}

} // namespace sansu
