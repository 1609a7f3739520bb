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

// The module's offer: the records window and the PDF report.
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
};

} // namespace sansu

// The number goes up whenever the interface changes, so that a module of an
// older build is refused rather than called through the wrong table.
#define SANSU_RECORDS_VIEW_IID "invalid.sansu.Sansu6.RecordsView/2"
Q_DECLARE_INTERFACE(sansu::RecordsView, SANSU_RECORDS_VIEW_IID)
