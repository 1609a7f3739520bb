#include "shell/module_files.h"

#include "frame/loadable_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sansu {

QStringList ModuleFiles(const QString& file)
{
    const QDir program(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    // A build tree's program must not look beside the tree: a build folder
    // made in a shared place (/tmp/build) has a folder above it that others
    // can write to.
    const QStringList folders = IsInstalledProgramFolder(QFile::encodeName(program.path()).toStdString())
                                  ? QStringList{QStringLiteral(SANSU_MODULE_DIR_FROM_PROGRAM)}
                                  : QStringList{QStringLiteral("plugins"), QStringLiteral("../plugins")};
    QStringList files;
    for (const QString& folder : folders)
        files << QDir::cleanPath(program.filePath(folder + QLatin1Char('/') + file));
    return files;
}

QString FindModule(const QString& file, QStringList& tried)
{
    for (const QString& path : ModuleFiles(file)) {
        if (!QFileInfo::exists(path)) {
            tried << path;
            continue;
        }
        const LoadableFile module = CheckLoadable(QFile::encodeName(path).toStdString());
        if (module.refusal.empty())
            return QFile::decodeName(module.path.c_str());
        tried << path + QStringLiteral(" (refused: ") + QString::fromStdString(module.refusal) + QLatin1Char(')');
    }
    return {};
}

} // namespace sansu
