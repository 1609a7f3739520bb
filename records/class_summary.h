#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sansu {

class RecordsDatabase;

// What the teacher's window shows of a class over a period: for each pupil
// and drill (by level, and by operation for a drill with a choice of one,
// never mixed, as the records window keeps them) the best sheet and the
// number of sheets, and the days each pupil practised. The database counts
// it, in grouped queries on the indexes made for it; nothing is read sheet
// by sheet. Sheets whose values cannot be right (see SheetCheck) are left
// out and counted.

// One pupil at one drill, level and operation.
struct ClassSummaryCell {
    QString pupilKey;
    QString form; // "Form6"
    int level = 0;
    QString operation;
    int sheets = 0;
    // The best sheet's score and what it could score: the best is the one
    // that scored the greatest share of what it could (of two alike, the
    // one that scored more), as the records window shows it (ScoreText:
    // 90てん, 6/6 for the board of applied problems).
    int bestScore = 0;
    int bestMost = 0;
};

struct ClassSummaryPupil {
    QString pupilKey;
    QString pupilName;       // as kept (one of the spellings of the key); PupilShown shows it
    std::vector<QDate> days; // the days practised in the period, in order (the machine's local days)
};

struct ClassSummary {
    std::vector<ClassSummaryPupil> pupils; // in the order of their keys
    std::vector<ClassSummaryCell> cells;   // by pupil, drill, level and operation
    int leftOut = 0;                       // sheets of the period whose values cannot be right
};

// Reads a class's summary from a records database: the machine's own file
// (a home machine, a classroom without a server) or a school's server
// through the teacher's connection (OpenRecordsToRead). Blocks the calling
// thread until the database answers; belongs to the thread that opened the
// database (Qt SQL ties a connection to it), so a window runs it on that
// thread and shows the answer when it comes.
class ClassRecords {
public:
    explicit ClassRecords(RecordsDatabase& db)
        : db_(db)
    {
    }

    // The classes that have sheets, in order (the class without a name is
    // the empty text: ClassShown shows it).
    std::optional<QStringList> classes();
    // The pupils of a class that has sheets (keys in order, each with the
    // name of its latest sheet), in one step of the index each: the
    // teacher's grid lists those who did not practise in its period too.
    std::optional<std::vector<ClassSummaryPupil>> pupils(const QString& className);
    // The class's summary for the days `from` to `to`, both included
    // (local days); nothing when it cannot be read (lastError says why).
    std::optional<ClassSummary> summary(const QString& className, const QDate& from, const QDate& to);

    QString lastError() const { return lastError_; }

private:
    RecordsDatabase& db_;
    QString lastError_;
};

} // namespace sansu
