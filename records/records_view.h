#pragma once

// What the program and the module of the records window and report say to
// each other. The module is loaded only when a records window or a report is
// made, so that starting the program and opening the drills never load it. Only plain values and interfaces cross between them.
#include "printer/worksheet/paper.h"
#include "records/class_summary.h"
#include "records/sheet_record.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace sansu {

class PagePrinter;

// One drill as its menu page shows it.
struct DrillInfo {
    QString form;  // "Form6"
    QString title; // its title on the menu page
    bool hasLevel = true;
    QString spokenTitle{}; // the title as a screen reader is given it (kana); empty: as written
    // Each operation's name (たし算) and how it is said (たしざん).
    std::vector<std::pair<QString, QString>> spokenOperations{};
};

// Whose records, and the drills in the order of the menu pages; where the
// window's printed pages go, and on which paper.
struct RecordsViewInput {
    QString pupilKey;
    QString pupilShown; // the name as the window shows it
    std::vector<DrillInfo> drills;
    PagePrinter* printer = nullptr; // none: the window prints nothing
    Paper paper = Paper::A4;
};

// A class's report: which class, over which days (both included), and the
// drills in the order of the menu pages.
struct ClassReportInput {
    QString classShown; // the class as the window shows it (ClassShown)
    QDate from, to;
    std::vector<DrillInfo> drills;
};

// One pupil's report among a class's.
struct PupilReport {
    RecordsViewInput input;
    PupilHistory history;
};

// Where the records window reads a pupil's sheets and hears of new ones.
class RecordsSource {
public:
    virtual ~RecordsSource() = default;
    // Passes the pupil's sheets to `done` later, unless `context` is gone by then.
    virtual void readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done) = 0;
    // Calls `changed` each time a sheet of the pupil is kept, while `context` lives.
    virtual void watchSheets(const QString& pupilKey, QObject* context, std::function<void()> changed) = 0;
};

// What the teacher's window reads and does through the program: the class's
// records (the machine's file or the school's server through the teacher's
// connection, read off the window's thread) and the printer. Each answer
// comes later, on the window's thread, unless `context` is gone by then; a
// read that fails passes nothing and a short line that says why (Japanese,
// for the window).
class TeacherSource {
public:
    virtual ~TeacherSource() = default;
    // Whether the records are on a school's server (then there are classes to choose).
    virtual bool onServer() const = 0;
    virtual void readClasses(QObject* context, std::function<void(std::optional<QStringList>, QString)> done) = 0;
    virtual void readSummary(const QString& className, const QDate& from, const QDate& to, QObject* context,
                             std::function<void(std::optional<ClassSummary>, QString)> done)
        = 0;
    // The pupils of the class named who have sheets, without their days.
    virtual void readPupils(const QString& className, QObject* context,
                            std::function<void(std::optional<std::vector<ClassSummaryPupil>>, QString)> done)
        = 0;
    // One pupil's sheets, of the class named.
    virtual void readPupil(const QString& className, const QString& pupilKey, QObject* context,
                           std::function<void(std::optional<PupilHistory>, QString)> done)
        = 0;
    // Writes the class's sheets of the days `from` to `to` as the export's
    // CSV to `path`, whole or not at all; passes an empty text or what went wrong.
    virtual void writeCsv(const QString& className, const QDate& from, const QDate& to, const QString& path,
                          QObject* context, std::function<void(QString)> done)
        = 0;
    // Prints a class set of `count` worksheets of drill `form` at `level`
    // (and `operation`, -1 for none), the first of them each carrying a name
    // of `names`, on paper "a4" or "b5"; a short notice below `button` says
    // what became of them.
    virtual void printWorksheets(const QString& form, int level, int operation, int count, const QStringList& names,
                                 const QString& paper, QWidget* button)
        = 0;
};

// The teacher's window: the drills in menu order with their operations,
// and how long it stays open without input.
struct TeacherViewInput {
    std::vector<DrillInfo> drills;
    int idleCloseMs = 10 * 60 * 1000;
    // Each drill's operations to choose from (as its window names them), in
    // the drills' order; none for a drill without a choice.
    std::vector<QStringList> operations = {};
};

// The module's offer: the records window, the PDF report and the teacher's window.
class RecordsView {
public:
    virtual ~RecordsView() = default;
    // The window `Records` ("きろく") of one pupil; it reads and follows `source`.
    virtual QWidget* createWindow(RecordsSource& source, const RecordsViewInput& input) = 0;
    // Writes the pupil's report (the window's table and charts) as a PDF
    // file. Returns an empty text, or what went wrong (English).
    virtual QString writeReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath) = 0;
    // Writes the class's report as a PDF file (A4 landscape): the grid of
    // pupils and drills, and a line for each pupil.
    virtual QString writeClassReport(const ClassReportInput& input, const ClassSummary& summary,
                                     const QString& pdfPath) = 0;
    // Writes every pupil's report (as writeReport draws it) in one PDF
    // file, each pupil from a new page.
    virtual QString writeReports(const std::vector<PupilReport>& pupils, const QString& pdfPath) = 0;
    // The window `Teacher` ("せんせい") of a class, reading through `source`.
    virtual QWidget* createTeacherWindow(TeacherSource& source, const TeacherViewInput& input) = 0;
};

} // namespace sansu

// The number goes up whenever the interface changes, so that a module of an
// older build is refused rather than called through the wrong table.
#define SANSU_RECORDS_VIEW_IID "invalid.sansu.Sansu6.RecordsView/4"
Q_DECLARE_INTERFACE(sansu::RecordsView, SANSU_RECORDS_VIEW_IID)
