#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace sansu {

// The files the teacher's commands write (the CSV export, the PDF report)
// hold pupils' names, scores and dates. Each appears whole or not at all (a
// QSaveFile), and a new one can be read and written by its user alone: 0600,
// less what the user's umask takes away, from the moment it is made. A file
// it replaces keeps its own permissions, as its owner set them.

// Opens `file` for writing; false (with the file's errorString) when it cannot.
bool OpenExportFile(QSaveFile& file);

// Writes `bytes` to `path` as above. Returns an empty text, or what went
// wrong (English, for the command line); on failure no file is left.
QString WriteExportFile(const QString& path, const QByteArray& bytes);

} // namespace sansu
