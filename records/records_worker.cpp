/*
 * Keeps sheets and pupils' looks in the machine's records file, through one database object that
 * open() obtains and close() drops. Without a sender, a sheet goes into the Sheets table and any
 * new best is told at once; with one, it goes into the Outbox table and the sender is prompted to
 * send it, or is given the sheet itself when the file did not take it. A null file_ stands for a
 * failed opening: reads then come back empty and a look is not kept. Notices, counts and the
 * closing lock are shared through link_.
 */
#include "records/records_worker.h"

#include "records/outbox_sender.h"
#include "records/records_database.h"
#include "records/records_file.h"
#include "records/store_link.h"

#include <QDateTime>
#include <QThread>
#include <algorithm>

namespace sansu {

using Table = RecordsDatabase::Table;
using Status = RecordsDatabase::Status;

RecordsWorker::RecordsWorker(std::shared_ptr<StoreLink> link, RecordsStore::Place place, OutboxSender* sender)
    : link_(std::move(link))
    , place_(std::move(place))
    , sender_(sender)
{
}

// Defined here, where RecordsDatabase is a complete type: the header only declares it, and the
// unique_ptr could not delete it there.
RecordsWorker::~RecordsWorker() = default;

void RecordsWorker::open()
{
    FileOpening opened = OpenRecordsFile(place_.folder);
    if (!opened.movedAsideTo.isEmpty()) {
        qWarning("sansu6: the records file was damaged; it is kept as %s, and the %d sheets it still holds "
                 "readable are carried into a new one",
                 qUtf8Printable(opened.movedAsideTo), std::max(opened.carriedOver, 0));
        // A carriedOver below 0 means the new file did not get the sheets; the warning above and
        // the notice below then give 0.
        if (opened.carriedOver < 0)
            qWarning("sansu6: the sheets of the damaged file could not be written; they are still in %s",
                     qUtf8Printable(opened.movedAsideTo));
        link_->tellOnce(RecordsNotice::MovedAside, std::max(opened.carriedOver, 0));
    }
    const Status status = opened.opening.status;
    if (status == Status::Open || status == Status::ReadOnly)
        file_ = std::move(opened.opening.db);
    if (status == Status::ReadOnly)
        qWarning("sansu6: the records in %s can be read but not written; new sheets cannot be kept there",
                 qUtf8Printable(place_.folder));
    else if (status != Status::Open)
        qWarning("sansu6: the records cannot be kept in %s: %s", qUtf8Printable(place_.folder),
                 qUtf8Printable(opened.opening.error));
    // Tells a file that is there but unreadable from other failures: readWhole passes it on as
    // machineUnread while file_ is null.
    fileUnread_ = status == Status::Unreadable || status == Status::Corrupt || status == Status::Newer;
    if (sender_) {
        if (file_)
            link_->waiting = static_cast<int>(std::max<qint64>(file_->count(Table::Outbox), 0));
        // Once the file is there (a damaged one moved aside first), the
        // sender opens it with a connection of its own.
        using MachineFile = OutboxSender::MachineFile;
        const MachineFile how = file_ ? (file_->readOnly() ? MachineFile::ReadOnly : MachineFile::Writable)
                                      : (fileUnread_ ? MachineFile::Unread : MachineFile::None);
        const QString path = file_ ? RecordsFilePath(place_.folder) : QString();
        // Queued, so that open runs in the sender's own thread; the lambda holds copies of path
        // and how, as this function may have returned by then.
        QMetaObject::invokeMethod(sender_, [s = sender_, path, how] { s->open(path, how); }, Qt::QueuedConnection);
    }
}

void RecordsWorker::write(const SheetRecord& sheet)
{
    const bool written = file_ && file_->insert(sheet, sender_ ? Table::Outbox : Table::Sheets);
    if (!written && file_ && !saidUnwritten_) {
        // A full disk fails every sheet alike: said once.
        saidUnwritten_ = true;
        qWarning("sansu6: a sheet could not be written (and later ones that cannot are not said again): %s",
                 qUtf8Printable(file_->lastError()));
    }
    if (written) {
        link_->keptOne(sheet);
        if (sender_) {
            // Counted anew from the table after each insert rather than added to; a negative count
            // becomes 0.
            link_->waiting = static_cast<int>(std::max<qint64>(file_->count(Table::Outbox), 0));
            sender_->kept(sheet);
            sender_->sendSoon();
        } else if (const PersonalBest best = sheets_.kept(sheet); best.any()) {
            link_->tellBest(sheet, best);
        }
    } else if (sender_ && !link_->closing) {
        // Without the machine's outbox the sheet can only go straight to the server.
        ++link_->pending;
        // The sheet is counted in pending before the call is queued, so it is never on its way
        // uncounted.
        QMetaObject::invokeMethod(sender_, [s = sender_, sheet] { s->keepOnServer(sheet); }, Qt::QueuedConnection);
    } else {
        // Also reached with a sender once the link is closing, when nothing more is handed over.
        link_->tellOnce(RecordsNotice::CannotKeep);
    }
    // Runs on each path, whether the sheet was kept, handed over or lost, so one write gives one
    // finishedOne.
    link_->finishedOne();
}

// Without a server: what the file holds of the pupil now.
std::optional<SheetTally> RecordsWorker::tallyOf(const QString& pupilKey)
{
    if (!file_)
        return std::nullopt;
    return file_->tally(pupilKey, Table::Sheets, place_.className);
}

PupilHistory RecordsWorker::readWhole(const QString& pupilKey)
{
    PupilHistory history;
    const auto sheets = file_ ? file_->historyOf(pupilKey, Table::Sheets, place_.className) : std::nullopt;
    // With a file open, a read that gave nullopt counts as unread; without one, the answer is what
    // open() found out.
    history.machineUnread = file_ ? !sheets : fileUnread_;
    history.cannotKeep = !file_ || file_->readOnly();
    if (sheets) {
        history.sheets = *sheets;
        history.leftOut = file_->leftOut();
    }
    return history;
}

std::optional<PupilLook> RecordsWorker::readLook(const QString& pupilKey)
{
    if (!file_)
        return std::nullopt;
    QString error;
    std::optional<PupilLook> look = ReadPupilLook(file_->connection(), place_.className, pupilKey, &error);
    // The error text decides on the warning, not the missing look: nullopt with an empty error
    // passes quietly.
    if (!error.isEmpty())
        qWarning("sansu6: a pupil's look settings could not be read: %s", qUtf8Printable(error));
    return look;
}

bool RecordsWorker::keepLook(const QString& pupilKey, const PupilLook& look)
{
    // A read-only file is refused without a warning here, as open() has already given one.
    if (!file_ || file_->readOnly())
        return false;
    QString error;
    if (KeepPupilLook(file_->connection(), place_.className, pupilKey, look, QDateTime::currentMSecsSinceEpoch(), &error))
        return true;
    qWarning("sansu6: a pupil's look settings could not be kept: %s", qUtf8Printable(error));
    return false;
}

void RecordsWorker::close()
{
    {
        // The lock covers just the reset: another holder of fileClosing delays the closing until
        // it lets go, and the lock is free again before the thread's loop is told to end.
        const std::lock_guard<std::mutex> lock(link_->fileClosing);
        file_.reset();
    }
    QThread::currentThread()->quit();
}

} // namespace sansu
