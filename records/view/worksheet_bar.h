#pragma once

#include "records/records_view.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace sansu {

// The teacher's window's row for a class set of worksheets: the drill, its
// operation (for a drill with a choice of one), its level, how many sheets (one per pupil of the grid to begin with, each
// carrying the pupil's name) and the paper, and いんさつ.
class WorksheetBar : public QWidget {
    Q_OBJECT
public:
    WorksheetBar(TeacherSource& source, std::vector<DrillInfo> drills, std::vector<QStringList> operations,
                 QWidget* parent = nullptr);

    // The names the sheets carry, in the grid's order.
    void setNames(const QStringList& names);

private:
    void print();

    TeacherSource& source_;
    std::vector<DrillInfo> drills_;
    std::vector<QStringList> operations_;
    QStringList names_;
    QComboBox* drill_ = nullptr;
    QComboBox* operation_ = nullptr;
    QSpinBox* level_ = nullptr;
    QSpinBox* count_ = nullptr;
    QComboBox* paper_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace sansu
