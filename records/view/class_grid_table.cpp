#include "records/view/class_grid_table.h"

#include "frame/fonts.h"
#include "records/view/records_look.h"
#include "records/view/records_spoken.h"
#include "records/view/teacher_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <memory>

namespace sansu {
namespace {

constexpr int kPupilRole = Qt::UserRole + 1;

// 12月23日: the line above the grid says the period's years, and the
// column stays narrow.
QString ShortDay(const QDate& day) { return QStringLiteral("%1月%2日").arg(day.month()).arg(day.day()); }

} // namespace

ClassGridTable::ClassGridTable(std::vector<DrillInfo> drills, QWidget* parent)
    : QTableWidget(parent)
    , drills_(std::move(drills))
{
    setObjectName(QStringLiteral("tblClass"));
    setAccessibleName(QStringLiteral("クラスの きろく"));
    // A size smaller than the records window's: fifteen drills across
    // within a classroom screen.
    setFont(TextBoxFont(Face::Gothic, 9, true));
    horizontalHeader()->setFont(RecordsHeaderFont());
    // The names in the rows' headings, which stay in view as the grid
    // scrolls across the drills.
    QStringList headings;
    for (const DrillInfo& d : drills_)
        headings << ColumnHeading(d.title);
    headings << QStringLiteral("やった\nかず") << QStringLiteral("さいごの\nひ");
    setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    // A screen reader is given each drill's title whole and in kana.
    for (std::size_t d = 0; d < drills_.size(); ++d)
        horizontalHeaderItem(static_cast<int>(d))->setData(Qt::AccessibleTextRole, spokenTitle(d));
    verticalHeader()->setFont(RecordsHeaderFont());
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(true);
    setStyleSheet(ClassGridStyle());
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto open = [this](int row) {
        if (QTableWidgetItem* name = verticalHeaderItem(row))
            emit pupilOpened(name->data(kPupilRole).toString());
    };
    connect(this, &QTableWidget::cellDoubleClicked, this, open);
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, open);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (QTableWidgetItem* name = verticalHeaderItem(row))
            emit pupilChosen(name->data(kPupilRole).toString());
    });
}

void ClassGridTable::showRows(const std::vector<GridRow>& rows)
{
    const QString chosen = chosenPupil();
    // Quiet while it is filled; the pupil chosen again is told once, after.
    auto quiet = std::make_unique<QSignalBlocker>(this);
    // The columns and rows fit their contents once, when every cell is in,
    // not again at every cell put in (a class's 700 cells took a tenth of a
    // second so).
    setUpdatesEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    int again = rows.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(row.pupilShown);
        name->setData(kPupilRole, row.pupilKey);
        setVerticalHeaderItem(r, name);
        for (std::size_t d = 0; d < row.cells.size(); ++d) {
            const ClassGridCell& cell = row.cells[d];
            auto* it = new QTableWidgetItem(GridCellText(cell));
            it->setTextAlignment(Qt::AlignCenter);
            // Not chosen with the row, so that the chosen pupil's cells keep
            // their grounds; the name, sheets and day show the choice.
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(QColor(QRgb(BandColour(cell.band()))));
            // The bands' light grounds stay in every colour setting, and so
            // does their dark ink.
            it->setForeground(QColor(Qt::black));
            it->setData(Qt::AccessibleTextRole, GridCellSpoken(spokenTitle(d), cell));
            setItem(r, static_cast<int>(d), it);
        }
        auto* sheets = new QTableWidgetItem(QString::number(row.sheets));
        sheets->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(r, columnCount() - 2, sheets);
        auto* last = new QTableWidgetItem(row.lastDay.isValid() ? ShortDay(row.lastDay) : QStringLiteral("－"));
        if (row.lastDay.isValid())
            last->setData(Qt::AccessibleTextRole, SpokenDay(row.lastDay, QDate::currentDate()));
        setItem(r, columnCount() - 1, last);
        if (row.pupilKey == chosen)
            again = r;
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUpdatesEnabled(true);
    if (again >= 0)
        setCurrentCell(again, std::max(0, currentColumn()));
    quiet.reset();
    if (again >= 0)
        emit pupilChosen(verticalHeaderItem(again)->data(kPupilRole).toString());
}

QString ClassGridTable::spokenTitle(std::size_t drill) const
{
    const DrillInfo& d = drills_[drill];
    return d.spokenTitle.isEmpty() ? d.title : d.spokenTitle;
}

QString ClassGridTable::chosenPupil() const
{
    const QTableWidgetItem* name = currentRow() >= 0 ? verticalHeaderItem(currentRow()) : nullptr;
    return name ? name->data(kPupilRole).toString() : QString();
}

void ClassGridTable::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit pupilOpened(chosenPupil());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace sansu
