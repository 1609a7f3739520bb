#include "records/view/records_window.h"

#include "frame/accessible_roles.h"
#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "printer/page_printer.h"
#include "records/view/records_charts.h"
#include "records/view/records_look.h"
#include "records/view/records_spoken.h"
#include "records/view/records_table.h"
#include "records/view/screen_fit.h"
#include "records/view/stamp_card_page.h"
#include "records/view/stamp_card_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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

// A table of the window: white, its rows chosen whole, read with the arrow
// keys (Tab goes on to the next control), its headings in the header font.
RecordsTable* MakeTable(const char* name, const QString& spoken, const QStringList& headings,
                        const QStringList& spokenHeadings, QWidget* parent)
{
    auto* table = new RecordsTable(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(spoken);
    table->setFont(RecordsTableFont());
    table->horizontalHeader()->setFont(RecordsHeaderFont());
    table->setColumnCount(static_cast<int>(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    for (int c = 0; c < headings.size(); ++c)
        table->horizontalHeaderItem(c)->setData(Qt::AccessibleTextRole, spokenHeadings.value(c));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setStyleSheet(RecordsTableStyle());
    // The columns are sized to their texts when the table is filled (and
    // here to their headings), not again at every layout.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return table;
}

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setFont(RecordsButtonFont());
    button->setStyleSheet(RecordsButtonStyle());
    return button;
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

    auto* pupil = MakeLabel("lblPupil", RecordsHeadingFont(), this);
    pupil->setText(RecordsHeading(input_));
    pupil->setAccessibleName(pupil->text());

    table_ = MakeTable("tblRecords", QStringLiteral("ドリルごとの きろく"), SummaryHeadings(), SpokenSummaryHeadings(), this);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->fitToTexts();
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { showCharts(row); });
    stamps_ = new StampCardPanel(this);

    note_ = MakeLabel("lblNote", RecordsTextFont(), this);
    caption_ = MakeLabel("lblChart", RecordsCaptionFont(), this);
    score_ = MakeChartView(ChartKind::Score, "chartScore", QStringLiteral("てんの グラフ"), this);
    time_ = MakeChartView(ChartKind::Time, "chartTime", QStringLiteral("タイムの グラフ"), this);
    bestCaption_ = MakeLabel("lblBest", RecordsCaptionFont(), this);
    bestCaption_->setText(BestCaption());
    bestCaption_->setAccessibleName(SpokenBestCaption());
    best_ = MakeTable("tblBest", SpokenBestCaption(), BestHeadings(), SpokenBestHeadings(), this);
    best_->horizontalHeader()->setStretchLastSection(true);
    best_->fitToTexts(0);
    best_->setMinimumWidth(best_->widthOfColumns());

    auto* close = MakeButton("cmdClose", QStringLiteral("とじる"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The month the stamp card shows, on paper; once the sheets are read,
    // so that the card never shows fewer stamps than there are.
    print_ = MakeButton("cmdPrint", QStringLiteral("いんさつ"), this);
    print_->setEnabled(false);
    connect(print_, &QPushButton::clicked, this, &RecordsWindow::printCard);

    // The table beside the stamp card; the charts beside the best sheets,
    // which stand in a column as wide as the card.
    auto* top = new QHBoxLayout;
    top->addWidget(table_, 1);
    top->addWidget(stamps_);
    auto* bestColumn = new QVBoxLayout;
    bestColumn->addWidget(bestCaption_);
    bestColumn->addWidget(best_, 1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(score_, 1);
    charts->addWidget(time_, 1);
    charts->addLayout(bestColumn);
    auto* foot = new QHBoxLayout;
    foot->addWidget(note_, 1);
    foot->addWidget(print_, 0, Qt::AlignRight | Qt::AlignBottom);
    foot->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("RecordsContent"));
    auto* layout = new QVBoxLayout(content_);
    layout->addWidget(pupil);
    layout->addLayout(top, 5);
    layout->addWidget(caption_);
    layout->addLayout(charts, 4);
    layout->addLayout(foot);
    setTabOrder(table_, best_);
    setTabOrder(best_, stamps_->findChild<QWidget*>(QStringLiteral("cmdLastMonth")));
    setTabOrder(stamps_->findChild<QWidget*>(QStringLiteral("cmdNextMonth")), print_);
    setTabOrder(print_, close);
    // Its size as designed where the screen has room for it; where it has
    // not, the parts shrink to their least and what is left over scrolls.
    ShowScrolling(this, content_);
    FitOnScreen(this, {Twips(14400), Twips(10200)});

    note_->setText(RecordsNoteText(RecordsNote::Reading));
    source_.watchSheets(input_.pupilKey, this, [this] { read(); });
    read();
}

void RecordsWindow::read()
{
    source_.readHistory(input_.pupilKey, this, [this](PupilHistory h) { showHistory(std::move(h)); });
}

// The colours shown changed: the tables, the buttons and the rows take them.
bool RecordsWindow::event(QEvent* event)
{
    if (event->type() == kColoursChanged) {
        table_->setStyleSheet(RecordsTableStyle());
        best_->setStyleSheet(RecordsTableStyle());
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setStyleSheet(button->objectName().endsWith(QLatin1String("Month")) ? RecordsButtonStyle(2, 6)
                                                                                       : RecordsButtonStyle());
        if (loaded_)
            fillTable();
    }
    return QWidget::event(event);
}

// Sheets read before the window was shown are shown now: the chosen row in view.
void RecordsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loaded_)
        table_->bringIntoView(table_->currentRow());
}

void RecordsWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

int RecordsWindow::chosenRow() const { return table_->currentRow(); }

void RecordsWindow::showHistory(PupilHistory history)
{
    history_ = std::move(history);
    rows_ = SummaryRows(input_.drills, history_.sheets);
    fillTable();
    loaded_ = true;
    // What could not be read is said before anything else is: never that
    // there are no records when they could not be read.
    note_->setText(HistoryNoteText(history_));
    stamps_->setSheets(&history_.sheets);
    print_->setEnabled(input_.printer != nullptr);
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
    content_->layout()->activate();
    emit historyShown();
}

void RecordsWindow::printCard()
{
    if (!input_.printer || !loaded_)
        return;
    const QDate month = stamps_->shownMonth();
    // What could not be read is said on paper too.
    input_.printer->printPages({StampCardPage({.pupilShown = input_.pupilShown,
                                               .named = !input_.pupilKey.isEmpty(),
                                               .month = StampsOf(history_.sheets, month.year(), month.month()),
                                               .note = history_.partial() ? HistoryNoteText(history_) : QString(),
                                               .paper = input_.paper})},
                               print_);
}

void RecordsWindow::fillTable()
{
    const QDate today = QDate::currentDate();
    table_->setRowCount(static_cast<int>(rows_.size()));
    int drill = -1;
    QString lastForm;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const SummaryRow& row = rows_[static_cast<std::size_t>(r)];
        if (row.drill.form != lastForm)
            ++drill;
        lastForm = row.drill.form;
        // Every row says its drill: scrolled, a row of level 3 is read alone.
        const QStringList cells = SummaryCells(row, today);
        const QStringList spoken = SpokenSummaryCells(row, today);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::AccessibleTextRole, spoken.value(c));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            item->setBackground(QColor(ShownGround(ShownColours(), kRowColours[drill % 2])));
            if (row.sheets == 0 && c > 0)
                item->setForeground(QColor(ShownInk(ShownColours(), kNotYet)));
            table_->setItem(r, c, item);
        }
    }
    table_->fitToTexts();
    // Never narrower than its texts: on a small screen the window stays as wide as they need.
    table_->setMinimumWidth(table_->widthOfColumns());
}

void RecordsWindow::showCharts(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const SummaryRow& r = rows_[static_cast<std::size_t>(row)];
    std::vector<DayPoint> points = DaySeries(history_.sheets, r.key());
    // Not "not practised yet" where a part of the records could not be read.
    caption_->setText(points.empty() && history_.partial() ? ChartCaption(r) : ChartHeading(r, !points.empty()));
    caption_->setAccessibleName(points.empty() && history_.partial() ? SpokenChartCaption(r)
                                                                     : SpokenChartHeading(r, !points.empty()));
    // The two charts side by side span the same days: the row's.
    std::optional<std::pair<QDate, QDate>> days;
    if (!points.empty())
        days = std::pair{points.front().day, points.back().day};
    score_->setPoints(std::move(points), days);
    time_->setPoints(FullMarkSeries(history_.sheets, r.key()), days);

    const QDate today = QDate::currentDate();
    const std::vector<SheetRecord> best = BestSheets(history_.sheets, r.key());
    best_->setRowCount(static_cast<int>(best.size()));
    for (int i = 0; i < static_cast<int>(best.size()); ++i) {
        const QStringList cells = BestCells(best[static_cast<std::size_t>(i)], today);
        const QStringList spoken = SpokenBestCells(best[static_cast<std::size_t>(i)], today);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::AccessibleTextRole, spoken.value(c));
            item->setTextAlignment(Qt::AlignCenter);
            best_->setItem(i, c, item);
        }
    }
    best_->fitToTexts(0);
    best_->setMinimumWidth(best_->widthOfColumns());
}

} // namespace sansu
