#pragma once

#include "records/records_view.h"
#include "records/view/records_summary.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace sansu {

class ChartView;
class RecordsTable;
class StampCardPanel;

// Records ("きろく"): one pupil's sheets at a glance. A table of the fifteen
// drills in menu order, by level and operation (sheets done, best score,
// quickest time with full marks, last day practised); for the row chosen
// two charts of its days (score, and time with full marks) and the pupil's
// ten best sheets; and the stamp card of the days practised, whose month
// いんさつ prints. It reads the sheets when it opens and again whenever one
// of the pupil's sheets is kept.
// Nothing in it compares the pupil with another.
class RecordsWindow : public QWidget {
    Q_OBJECT
    // For tests and tools outside the module, which cannot cast to this class.
    Q_PROPERTY(bool loaded READ loaded NOTIFY historyShown)
public:
    RecordsWindow(RecordsSource& source, RecordsViewInput input, QWidget* parent = nullptr);

    // Whether the sheets have been read and are shown.
    bool loaded() const { return loaded_; }
    const std::vector<SummaryRow>& rows() const { return rows_; }
    // The row whose charts are shown (-1 for none).
    int chosenRow() const;

    // Shows these sheets (what a read of the source delivers).
    void showHistory(PupilHistory history);

signals:
    // The sheets read are shown (the window has painted them by the next paint).
    void historyShown();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Enter presses the button that has the focus, as Space does; Escape
    // closes the window, as とじる does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void read();
    void fillTable();
    void showCharts(int row);
    // Prints the month the stamp card shows.
    void printCard();

    RecordsSource& source_;
    RecordsViewInput input_;
    PupilHistory history_;
    std::vector<SummaryRow> rows_;
    bool loaded_ = false;

    RecordsTable* table_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* caption_ = nullptr;
    ChartView* score_ = nullptr;
    ChartView* time_ = nullptr;
    QLabel* bestCaption_ = nullptr;
    RecordsTable* best_ = nullptr;
    StampCardPanel* stamps_ = nullptr;
    QPushButton* print_ = nullptr;
    QWidget* content_ = nullptr; // what the window's view shows
};

} // namespace sansu
