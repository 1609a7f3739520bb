#pragma once

#include <QByteArray>
#include <QString>

namespace sansu {

// Writes `bytes` as the whole file at `path`, or nothing: a file that cannot
// be written completely (a full disk, a folder that cannot be written) leaves
// no cut-off file behind, and a file already there stays as it was. On any
// thread.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace sansu
