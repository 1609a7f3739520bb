/*
 * Turns a module's file name into cleaned candidate paths, with relative folders resolved from the
 * program's own folder, not the working directory, and none checked for existence.
 */
#include "shell/module_files.h"

#include <QCoreApplication>
#include <QDir>

namespace sansu {

QStringList ModuleFiles(const QString& file)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList files;
    for (const QString& folder :
         {QStringLiteral(SANSU_MODULE_DIR_FROM_PROGRAM), QStringLiteral("plugins"), QStringLiteral("../plugins")})
        files << QDir::cleanPath(program.filePath(folder + QLatin1Char('/') + file));
    return files;
}

} // namespace sansu
