#pragma once

#include "records/sheet_record.h"

#include <QDate>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace sansu {

class StampCardView;

// The records window's stamp card (スタンプカード): this month's days
// practised, a stamp on each, and the months before and after it by two
// buttons (not past this month, nor before the pupil's first sheet).
class StampCardPanel : public QWidget {
    Q_OBJECT
public:
    explicit StampCardPanel(QWidget* parent = nullptr);

    // The pupil's sheets, in the order graded; the month shown stays.
    void setSheets(const std::vector<SheetRecord>* sheets);
    void showMonth(const QDate& firstOfMonth);
    QDate shownMonth() const { return month_; }

private:
    void refresh();

    const std::vector<SheetRecord>* sheets_ = nullptr;
    QDate month_;
    QDate firstMonth_; // of the pupil's first sheet
    QLabel* title_ = nullptr;
    QPushButton* before_ = nullptr;
    QPushButton* after_ = nullptr;
    StampCardView* card_ = nullptr;
};

} // namespace sansu
