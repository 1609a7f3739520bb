#include "records/view/records_window.h"

#include "frame/accessible_roles.h"
#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/twips.h"
#include "records/view/records_charts.h"
#include "records/view/records_look.h"
#include "records/view/records_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sansu {
namespace {

// A drill's rows share a colour; the next drill's rows have the other one.
constexpr QRgb kRowColours[] = {rgb::white, 0xFFFFE8};
constexpr QRgb kNotYet = 0x707070;

QLabel* MakeLabel(const char* name, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setWordWrap(true);
    // Air around the text: a glyph of these fonts may reach a pixel beyond
    // the line it stands on, and the label's edge would cut it.
    label->setMargin(Twips(30));
    // Never squeezed below its text's height, however little room is left.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

ChartView* MakeChartView(ChartKind kind, const char* name, const QString& spoken, QWidget* parent)
{
    auto* view = new ChartView(kind, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(spoken);
    SetSpokenRole(view, SpokenRole::Chart);
    view->setMinimumHeight(Twips(2800));
    return view;
}

} // namespace

RecordsWindow::RecordsWindow(RecordsSource& source, RecordsViewInput input, QWidget* parent)
    : QWidget(parent)
    , source_(source)
    , input_(std::move(input))
{
    setObjectName(QStringLiteral("Records"));
    setWindowTitle(QStringLiteral("きろく"));
    PaintBackground(this, rgb::lightGreen);
    resize(Twips(10800), Twips(10200));

    auto* pupil = MakeLabel("lblPupil", RecordsHeadingFont(), this);
    pupil->setText(RecordsHeading(input_));
    pupil->setAccessibleName(pupil->text());

    table_ = new RecordsTable(this);
    table_->setObjectName(QStringLiteral("tblRecords"));
    table_->setAccessibleName(QStringLiteral("ドリルごとの きろく"));
    table_->setFont(RecordsTableFont());
    table_->horizontalHeader()->setFont(RecordsHeaderFont());
    table_->setColumnCount(static_cast<int>(SummaryHeadings().size()));
    table_->setHorizontalHeaderLabels(SummaryHeadings());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrow keys move in the table.
    table_->setTabKeyNavigation(false);
    table_->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: #c0c0c0; }"
                                         "QHeaderView::section { background: #c0c0ff; border: 1px solid #8080c0;"
                                         " padding: 2px; }"
                                         "QTableWidget::item:selected { background: #ffc0ff; color: black; }"));
    // The columns are sized to their texts when the table is filled (and
    // here to their headings), not again at every layout.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->fitToTexts();
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { showCharts(row); });

    note_ = MakeLabel("lblNote", RecordsTextFont(), this);
    caption_ = MakeLabel("lblChart", RecordsCaptionFont(), this);
    score_ = MakeChartView(ChartKind::Score, "chartScore", QStringLiteral("てんの グラフ"), this);
    time_ = MakeChartView(ChartKind::Time, "chartTime", QStringLiteral("タイムの グラフ"), this);

    auto* close = new QPushButton(QStringLiteral("とじる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAccessibleName(QStringLiteral("とじる"));
    close->setFont(RecordsButtonFont());
    close->setStyleSheet(QStringLiteral("QPushButton { background: #c0c0ff; border: 1px solid #606060;"
                                        " padding: 4px 18px; }"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* charts = new QHBoxLayout;
    charts->addWidget(score_);
    charts->addWidget(time_);
    auto* foot = new QHBoxLayout;
    foot->addWidget(note_, 1);
    foot->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pupil);
    layout->addWidget(table_, 5);
    layout->addWidget(caption_);
    layout->addLayout(charts, 4);
    layout->addLayout(foot);
    setTabOrder(table_, close);

    note_->setText(RecordsNoteText(RecordsNote::Reading));
    source_.watchSheets(input_.pupilKey, this, [this] { read(); });
    read();
}

void RecordsWindow::read()
{
    source_.readHistory(input_.pupilKey, this, [this](PupilHistory h) { showHistory(std::move(h)); });
}

// Sheets read before the window was shown are shown now: the chosen row in view.
void RecordsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loaded_)
        table_->bringIntoView(table_->currentRow());
}

int RecordsWindow::chosenRow() const { return table_->currentRow(); }

void RecordsWindow::showHistory(PupilHistory history)
{
    history_ = std::move(history);
    rows_ = SummaryRows(input_.drills, history_.sheets);
    fillTable();
    loaded_ = true;
    if (history_.sheets.empty())
        note_->setText(RecordsNoteText(RecordsNote::NoneYet));
    else if (history_.partial)
        note_->setText(RecordsNoteText(RecordsNote::ThisMachineOnly));
    else
        note_->clear();
    // The drill just practised is the one to look at. Choosing another row
    // draws its charts (see the table's current cell); a row chosen already
    // is given them again here, from the history just read. Either way each
    // chart is given its days once.
    const int latest = std::max(LatestRow(rows_, history_.sheets), 0);
    if (table_->currentRow() == latest && table_->currentColumn() == 0)
        showCharts(latest);
    else
        table_->setCurrentCell(latest, 0);
    table_->bringIntoView(latest);
    // The new texts' heights (the caption's, the note's) are laid out now,
    // before the next paint, not after it with every control below moved.
    layout()->activate();
    emit historyShown();
}

void RecordsWindow::fillTable()
{
    const QDate today = QDate::currentDate();
    table_->setRowCount(static_cast<int>(rows_.size()));
    int drill = -1;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const SummaryRow& row = rows_[static_cast<std::size_t>(r)];
        if (row.level <= 1)
            ++drill;
        QStringList cells = SummaryCells(row, today);
        // The title stands once, on the drill's first row.
        if (row.level > 1)
            cells[0].clear();
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            item->setBackground(QColor(kRowColours[drill % 2]));
            if (row.sheets == 0 && c > 0)
                item->setForeground(QColor(kNotYet));
            table_->setItem(r, c, item);
        }
    }
    table_->fitToTexts();
}

void RecordsWindow::showCharts(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const SummaryRow& r = rows_[static_cast<std::size_t>(row)];
    const std::vector<DayPoint> points = DaySeries(history_.sheets, r.drill.form, r.level);
    caption_->setText(ChartHeading(r, !points.empty()));
    score_->setPoints(points);
    time_->setPoints(points);
}

} // namespace sansu
