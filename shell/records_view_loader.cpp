#include "shell/records_view_loader.h"

#include "records/records_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace sansu {

RecordsView* LoadRecordsView(QString* error)
{
    static RecordsView* loaded = nullptr;
    if (loaded)
        return loaded;
    // Relative to the program: the installed place, then a build tree's
    // plugins/ beside the program or beside its tests' folder.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral("libsansu_records_view.so");
    QStringList tried;
    for (const QString& folder : {QStringLiteral(SANSU_RECORDS_VIEW_DIR), QStringLiteral("plugins"),
                                  QStringLiteral("../plugins")}) {
        const QString path = QDir::cleanPath(program.filePath(folder + QLatin1Char('/') + file));
        if (!QFileInfo::exists(path)) {
            tried << path;
            continue;
        }
        QPluginLoader loader(path);
        if (auto* view = qobject_cast<RecordsView*>(loader.instance()))
            return loaded = view;
        tried << path + QStringLiteral(" (") + loader.errorString() + QLatin1Char(')');
    }
    if (error)
        *error = QStringLiteral("the records window module was not found: ") + tried.join(QStringLiteral(", "));
    return nullptr;
}

} // namespace sansu
