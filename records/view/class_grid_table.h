#pragma once

#include "records/records_view.h"
#include "records/view/teacher_grid.h"

#include <QTableWidget>
#include <vector>

namespace sansu {

// The teacher's grid on screen: a row per pupil (the name, then a cell per
// drill in menu order, the sheets over all and the last day practised),
// each drill's cell on the ground of its band with its mark. Rows are
// chosen whole; Enter or a double click on a row asks for that pupil's
// records window. Tab passes on to the next control; the arrows walk the grid.
class ClassGridTable : public QTableWidget {
    Q_OBJECT
public:
    ClassGridTable(std::vector<DrillInfo> drills, QWidget* parent = nullptr);

    void showRows(const std::vector<GridRow>& rows);
    // The pupil of the chosen row (empty for none).
    QString chosenPupil() const;

signals:
    void pupilOpened(const QString& pupilKey);
    void pupilChosen(const QString& pupilKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString spokenTitle(std::size_t drill) const; // in kana, for a screen reader
    std::vector<DrillInfo> drills_;
};

} // namespace sansu
