#pragma once

#include "records/records_view.h"
#include "records/view/teacher_grid.h"
#include "records/view/teacher_period.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace sansu {

class ClassGridTable;
class StampCardView;
class WorksheetBar;

// Teacher ("せんせい"): a class at a glance. The grid of the class's pupils
// and the fifteen drills over a period; the chosen pupil's days practised;
// that pupil's records window by Enter or a double click; the period's
// sheets as CSV; a class set of worksheets; the PDF reports. Everything is
// read through `source`, off this window's thread; a read that fails says
// so in one line and the rest of the program goes on. It closes itself
// after a while without input, and the pupils' windows it opened close with it.
class TeacherWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY gridShown)
public:
    // `view` writes the PDF reports.
    TeacherWindow(RecordsView& view, TeacherSource& source, TeacherViewInput input, QWidget* parent = nullptr);

    bool loaded() const { return loaded_; }
    const std::vector<GridRow>& rows() const { return rows_; }
    QString lineShown() const;
    Period period() const { return period_; }
    // The day the periods are counted from (tests fix it).
    void setToday(const QDate& today);

signals:
    void gridShown();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readClasses();
    void read();
    void showSummary(const ClassSummary& summary, const Period& period, bool all);
    void readRoster();
    void sortAndShow();
    void choosePeriod();
    void showPupil(const QString& pupilKey);
    void showMonth(int year, int month);
    void openPupil(const QString& pupilKey);
    void saveCsv();
    void saveClassReport();
    void saveReports();
    // Asks where to write a file (a dialog of this window, which closes with it).
    void askFile(const QString& title, const QString& name, const QString& filter,
                 std::function<void(const QString&)> then);
    void readAll(std::shared_ptr<std::vector<PupilReport>> reports, std::size_t next, const QString& path);
    QString className() const;

    RecordsView& view_;
    TeacherSource& source_;
    ClassSummary summary_;
    Period summaryPeriod_; // the days summary_ is of
    bool summaryAll_ = false;
    // The pupils of each class read so far, of every period.
    QHash<QString, std::vector<ClassSummaryPupil>> rosters_;
    TeacherViewInput input_;
    QDate today_;
    Period period_;
    std::vector<GridRow> rows_;
    bool loaded_ = false;
    bool started_ = false;
    int reading_ = 0; // the read whose answer counts
    QString pupil_;
    int year_ = 0;
    int month_ = 0;

    QLabel* heading_ = nullptr;
    QComboBox* class_ = nullptr;
    QComboBox* periodKind_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* sort_ = nullptr;
    QLabel* line_ = nullptr;
    ClassGridTable* grid_ = nullptr;
    QLabel* pupilName_ = nullptr;
    QLabel* monthTitle_ = nullptr;
    StampCardView* card_ = nullptr;
    WorksheetBar* worksheets_ = nullptr;
    std::vector<QPointer<QWidget>> opened_;
};

} // namespace sansu
