#pragma once

#include "records/records_view.h"

#include <QObject>

namespace sansu {

// One pupil of one class, for the records window the teacher opens from the
// grid: its sheets read through the teacher's source, of that class alone
// (two たろう in two classes are two pupils). It lives as long as the window
// (its parent).
class ClassPupilSource : public QObject, public RecordsSource {
    Q_OBJECT
public:
    ClassPupilSource(TeacherSource& source, QString className, QObject* parent);

    void readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done) override;
    // The teacher's window reads what is there when it opens; it does not follow.
    void watchSheets(const QString&, QObject*, std::function<void()>) override {}

private:
    TeacherSource& source_;
    QString className_;
};

} // namespace sansu
