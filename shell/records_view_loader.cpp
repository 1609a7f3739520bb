/*
 * Finds the records window plugin, loads it through Qt and hands every later caller the same
 * RecordsView.
 */
#include "shell/records_view_loader.h"

#include "records/records_view.h"
#include "shell/module_files.h"

#include <QPluginLoader>

namespace sansu {

RecordsView* LoadRecordsView(QString* error)
{
    // Only a success is remembered; after a failure the next call searches again.
    static RecordsView* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList tried;
    if (const QString path = FindModule(QStringLiteral("libsansu_records_view.so"), tried); !path.isEmpty()) {
        QPluginLoader loader(path);
        // Destroying the loader does not unload the library, so the kept pointer outlives it.
        if (auto* view = qobject_cast<RecordsView*>(loader.instance()))
            return loaded = view;
        tried << path + QStringLiteral(" (") + loader.errorString() + QLatin1Char(')');
    }
    if (error)
        *error = QStringLiteral("the records window module was not found: ") + tried.join(QStringLiteral(", "));
    return nullptr;
}

} // namespace sansu
