/*
 * Runs reads of the class records as queued steps on a worker thread and brings their results back
 * to the user-interface thread. A request goes through onThread() to the reader, which opens the
 * database there; the step reads and posts its outcome through Answer() to the `done` callback.
 * Steps run one at a time in the order they are queued, so the reader and its connection need no
 * lock. Printing skips the worker thread and goes straight to the print callback.
 */
#include "shell/teacher_records.h"

#include "records/class_summary.h"
#include "records/csv_export.h"
#include "records/export_file.h"
#include "records/local_times.h"
#include "records/records_database.h"
#include "shell/teacher_reader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSaveFile>
#include <QThread>

namespace sansu {
namespace {

// Passes `answer` to the user-interface thread, unless `context` (a window
// there) is gone by then. The guard is taken where the read was asked for:
// the window may go while the read runs, and a pointer to it is then never
// touched again on this thread.
template <class F>
void Answer(const QPointer<QObject>& context, F answer)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [context, answer = std::move(answer)]() mutable {
            // Tested on the user-interface thread, where the window is destroyed, so it cannot
            // vanish between this test and the call.
            if (context)
                answer();
        },
        Qt::QueuedConnection);
}

} // namespace

// places_ is declared before reader_, so it is copied before `places` is moved away. The reader
// gets no parent, since moveToThread() refuses an object that has one.
TeacherRecords::TeacherRecords(RecordsPlaces places, PrintSet print, QObject* parent)
    : QObject(parent)
    , places_(places)
    , print_(std::move(print))
    , thread_(new QThread(this))
    , reader_(new TeacherReader(std::move(places)))
{
    thread_->setObjectName(QStringLiteral("teacher records"));
    reader_->moveToThread(thread_);
    // The reader is deleted on its own thread as that thread ends, so the connection is closed
    // where it was opened.
    connect(thread_, &QThread::finished, reader_, &QObject::deleteLater);
    thread_->start();
}

TeacherRecords::~TeacherRecords()
{
    thread_->quit();
    // Destroying a QThread that still runs aborts the program, so it must have ended before the
    // child objects are deleted.
    thread_->wait();
}

bool TeacherRecords::onServer() const { return !places_.teacherServer.isEmpty() || !places_.machine.server.isEmpty(); }

template <class F>
void TeacherRecords::onThread(F step)
{
    QMetaObject::invokeMethod(reader_, [r = reader_, step = std::move(step)]() mutable { step(*r); },
                              Qt::QueuedConnection);
}

// An empty optional means failure; a list without classes is still an answer and leaves the error
// text empty.
void TeacherRecords::readClasses(QObject* context, std::function<void(std::optional<QStringList>, QString)> done)
{
    onThread([context = QPointer<QObject>(context), done](TeacherReader& reader) {
        QString error;
        std::optional<QStringList> classes;
        if (RecordsDatabase* db = reader.open(&error)) {
            ClassRecords records(*db);
            classes = records.classes();
            // failed() destroys the database that `db` and `records` refer to, so neither may be
            // used after it.
            if (!classes)
                error = reader.failed(records.lastError());
        }
        Answer(context, [done, classes, error] { done(classes, error); });
    });
}

void TeacherRecords::readSummary(const QString& className, const QDate& from, const QDate& to, QObject* context,
                                 std::function<void(std::optional<ClassSummary>, QString)> done)
{
    // The names and dates are captured by value, because the caller's references may be gone when
    // the step runs.
    onThread([=, context = QPointer<QObject>(context)](TeacherReader& reader) {
        QString error;
        std::optional<ClassSummary> summary;
        if (RecordsDatabase* db = reader.open(&error)) {
            ClassRecords records(*db);
            summary = records.summary(className, from, to);
            if (!summary)
                error = reader.failed(records.lastError());
        }
        Answer(context, [done, summary = std::move(summary), error] { done(summary, error); });
    });
}

void TeacherRecords::readPupils(const QString& className, QObject* context,
                                std::function<void(std::optional<std::vector<ClassSummaryPupil>>, QString)> done)
{
    onThread([=, context = QPointer<QObject>(context)](TeacherReader& reader) {
        QString error;
        std::optional<std::vector<ClassSummaryPupil>> pupils;
        if (RecordsDatabase* db = reader.open(&error)) {
            ClassRecords records(*db);
            pupils = records.pupils(className);
            if (!pupils)
                error = reader.failed(records.lastError());
        }
        Answer(context, [done, pupils = std::move(pupils), error] { done(pupils, error); });
    });
}

void TeacherRecords::readPupil(const QString& className, const QString& pupilKey, QObject* context,
                               std::function<void(std::optional<PupilHistory>, QString)> done)
{
    onThread([=, context = QPointer<QObject>(context)](TeacherReader& reader) {
        QString error;
        std::optional<PupilHistory> history;
        if (RecordsDatabase* db = reader.open(&error)) {
            // The history is created once the sheets have been read, so a failed read leaves it
            // empty and `done` gets the error instead.
            if (auto sheets = db->historyOf(pupilKey, RecordsDatabase::Table::Sheets, className)) {
                history.emplace();
                history->sheets = std::move(*sheets);
                history->leftOut = db->leftOut();
                history->server = db->isServer() ? PupilHistory::Server::Read : PupilHistory::Server::None;
            } else {
                error = reader.failed(db->lastError());
            }
        }
        Answer(context, [done, history = std::move(history), error] { done(history, error); });
    });
}

void TeacherRecords::writeCsv(const QString& className, const QDate& from, const QDate& to, const QString& path,
                              QObject* context, std::function<void(QString)> done)
{
    onThread([=, context = QPointer<QObject>(context)](TeacherReader& reader) {
        QString error;
        if (RecordsDatabase* db = reader.open(&error)) {
            // Whole or not at all: the file appears only once every row is in it.
            QSaveFile file(path);
            if (!OpenExportFile(file)) {
                error = QStringLiteral("ファイルに かけません");
            } else {
                CsvWriter csv(file);
                LocalTimes times;
                const bool read = db->forEachSheet(
                    [&](const SheetRecord& sheet) {
                        // Both ends count: from 1 to 30 April, a sheet whose local day is 30 April
                        // is written and one of 1 May is not. With `from` after `to`, no sheet
                        // matches.
                        const QDate day = times.day(sheet.gradedAt);
                        if (day >= from && day <= to)
                            csv.write(sheet);
                    },
                    RecordsDatabase::Table::Sheets, className);
                if (!read) {
                    file.cancelWriting();
                    error = reader.failed(db->lastError());
                } else if (!csv.finish() || !file.commit()) {
                    // If finish() fails, commit() is not called and the unsaved file is dropped.
                    // The database is not at fault here, so failed() is not called and the
                    // connection stays open for the next read.
                    error = QStringLiteral("ファイルに かけません");
                }
            }
        }
        Answer(context, [done, error] { done(error); });
    });
}

void TeacherRecords::printWorksheets(const QString& form, int level, int operation, int count,
                                     const QStringList& names, const QString& paper, QWidget* button)
{
    // Calling an empty std::function would throw, so without a print callback the request does
    // nothing.
    if (print_)
        print_(form, level, operation, count, names, paper, button);
}

} // namespace sansu
