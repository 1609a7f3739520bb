/*
 * Turns a teacher's read of one pupil in a fixed class into the plain history a records window
 * takes, folding failure into that history's flags.
 */
#include "records/view/class_pupil_source.h"

namespace sansu {

// Only a reference to the source is kept, so it must outlive this object.
ClassPupilSource::ClassPupilSource(TeacherSource& source, QString className, QObject* parent)
    : QObject(parent)
    , source_(source)
    , className_(std::move(className))
{
}

void ClassPupilSource::readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done)
{
    // Taken before the read and captured by value, so the callback needs nothing from this object.
    const bool server = source_.onServer();
    source_.readPupil(className_, pupilKey, context,
                      [done = std::move(done), server](std::optional<PupilHistory> history, const QString&) {
                          if (history) {
                              done(std::move(*history));
                              return;
                          }
                          // Nothing read: the window says the sheets could
                          // not be read, never that there are none.
                          PupilHistory unread;
                          // The error text is dropped; only this flag tells the two failures
                          // apart.
                          if (server)
                              unread.server = PupilHistory::Server::Unreachable;
                          else
                              unread.machineUnread = true;
                          done(std::move(unread));
                      });
}

} // namespace sansu
