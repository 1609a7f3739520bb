#pragma once

#include "records/records_access.h"
#include "records/records_view.h"

#include <QObject>
#include <functional>

class QThread;

namespace sansu {

class TeacherReader;

// The teacher's window's reads, on a thread of their own so that a slow
// server never holds the window up: the class's records through
// OpenRecordsToRead (the machine's file, or the school's server through the
// teacher's connection), opened at the first read and opened again after a
// read that failed. The worksheets go to `print`.
class TeacherRecords : public QObject, public TeacherSource {
    Q_OBJECT
public:
    using PrintSet = std::function<void(const QString& form, int level, int operation, int count,
                                        const QStringList& names, const QString& paper, QWidget* button)>;
    TeacherRecords(RecordsPlaces places, PrintSet print, QObject* parent = nullptr);
    // Waits for the read under way, if any.
    ~TeacherRecords() override;

    bool onServer() const override;
    void readClasses(QObject* context, std::function<void(std::optional<QStringList>, QString)> done) override;
    void readSummary(const QString& className, const QDate& from, const QDate& to, QObject* context,
                     std::function<void(std::optional<ClassSummary>, QString)> done) override;
    void readPupils(const QString& className, QObject* context,
                    std::function<void(std::optional<std::vector<ClassSummaryPupil>>, QString)> done) override;
    void readPupil(const QString& className, const QString& pupilKey, QObject* context,
                   std::function<void(std::optional<PupilHistory>, QString)> done) override;
    void writeCsv(const QString& className, const QDate& from, const QDate& to, const QString& path,
                  QObject* context, std::function<void(QString)> done) override;
    void printWorksheets(const QString& form, int level, int operation, int count, const QStringList& names,
                         const QString& paper, QWidget* button) override;

private:
    template <class F>
    void onThread(F step);

    RecordsPlaces places_;
    PrintSet print_;
    QThread* thread_ = nullptr;
    TeacherReader* reader_ = nullptr;
};

} // namespace sansu
