#include "printer/whole_file.h"

#include <QSaveFile>

namespace sansu {

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // The bytes go to a new file beside the target, which takes the target's
    // name only once all of them are on the disk; on any failure it is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        file.cancelWriting(); // commit() then removes the new file
    return file.commit();
}

} // namespace sansu
