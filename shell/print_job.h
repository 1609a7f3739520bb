#pragma once

#include <QByteArray>
#include <QString>

namespace sansu {

// Writes `bytes` as the whole file at `path`, or nothing: a file that cannot
// be written completely (a full disk, a folder that cannot be written) leaves
// no cut-off file behind, and a file already there stays as it was. On any
// thread.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// Hands a PDF document to the print queue named `queue` as one job titled
// `title`. The document goes through a spool file of its own in the temporary
// folder, removed again whatever happens. False when the spool file could not
// be written whole or the print server did not take the job. On any thread;
// it waits for the print server.
bool SubmitToQueue(const QString& queue, const QString& title, const QByteArray& pdf);

} // namespace sansu
