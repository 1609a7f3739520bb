#include "records/export_file.h"

#include <QSaveFile>
#include <sys/stat.h>

namespace sansu {

bool OpenExportFile(QSaveFile& file)
{
    // The new file beside the target is made with the process's umask, which
    // would leave it readable by others (0644) until it could be changed; so
    // the umask lets through no more than the user's own bits while it is
    // made. The umask is the process's: a file another thread makes at this
    // moment is made no less private than it asked.
    const mode_t before = umask(0077);
    umask(before | 0077);
    const bool open = file.open(QIODevice::WriteOnly);
    umask(before);
    return open;
}

QString WriteExportFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!OpenExportFile(file))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting(); // commit() then removes the new file
        file.commit();
        return QStringLiteral("cannot write %1: %2").arg(path, why);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace sansu
