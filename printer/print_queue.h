#pragma once

#include "printer/printer.h"

#include <QByteArray>
#include <QString>

namespace sansu {

// Hands a PDF document to the print queue named `queue` as one job titled
// `title`, and returns the job's number; 0 when the spool file could not be
// written whole or the print server did not take the job. The document goes
// through a spool file of its own in the temporary folder, removed again
// whatever happens. On any thread; it waits for the print server.
int SubmitToQueue(const QString& queue, const QString& title, const QByteArray& pdf);

// Where the job numbered `job` stands, as the print server says. On any
// thread; it waits for the print server.
JobState QueueJobState(int job);

} // namespace sansu
