/*
 * Builds the class window and keeps its grid, its line of text and the chosen pupil's month in
 * step with the choices made. A change of class or period leads to read(), whose answer comes back
 * through a callback to showSummary(); that builds the rows, has sortAndShow() order and show
 * them, and lets readRoster() add the pupils without sheets by a second showSummary(). Sorting and
 * turning months work on rows_ alone and read nothing. No read starts before the first
 * showEvent(), and the number in reading_ lets late answers be dropped.
 */
#include "records/view/teacher_window.h"

#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "records/class_name.h"
#include "records/view/class_grid_table.h"
#include "records/view/band_legend.h"
#include "records/view/class_pupil_source.h"
#include "records/view/idle_close.h"
#include "records/view/records_look.h"
#include "records/view/records_window.h"
#include "records/view/screen_fit.h"
#include "records/view/stamp_card_view.h"
#include "records/view/worksheet_bar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace sansu {
namespace {

// The buddy ties the caption to its field, so that assistive tools can tell which field the words
// belong to.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(RecordsTextFont());
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(RecordsButtonFont());
    b->setStyleSheet(RecordsButtonStyle());
    return b;
}

} // namespace

// The lists are filled and set before their signals are connected, so building the window sets off
// none of the handlers. `view` and `source` are kept as references and have to outlive the window.
TeacherWindow::TeacherWindow(RecordsView& view, TeacherSource& source, TeacherViewInput input, QWidget* parent)
    : QWidget(parent)
    , view_(view)
    , source_(source)
    , input_(std::move(input))
    , today_(QDate::currentDate())
{
    setObjectName(QStringLiteral("Teacher"));
    setWindowTitle(QStringLiteral("せんせい"));
    PaintBackground(this, rgb::lightGreen);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lblClass"));
    heading_->setFont(RecordsHeadingFont());
    class_ = new QComboBox(this);
    class_->setObjectName(QStringLiteral("cboClass"));
    // A screen reader names a list by what is chosen in it: the description
    // says which list it is.
    class_->setAccessibleName(QStringLiteral("クラス"));
    class_->setAccessibleDescription(QStringLiteral("クラス"));
    // className() needs an item to read from before the list of classes has come; readClasses()
    // replaces this one.
    class_->addItem(ClassShown(QString()), QString());
    class_->setEnabled(false);
    periodKind_ = new QComboBox(this);
    periodKind_->setObjectName(QStringLiteral("cboPeriod"));
    periodKind_->setAccessibleName(QStringLiteral("きかん"));
    periodKind_->setAccessibleDescription(QStringLiteral("きかん"));
    // The kind travels as the item's data, so the code that reads it back does not depend on the
    // order of the list.
    for (PeriodKind k : {PeriodKind::Week, PeriodKind::Month, PeriodKind::Term, PeriodKind::All, PeriodKind::Days})
        periodKind_->addItem(PeriodName(k), int(k));
    // Index 2 is Term in the order above.
    periodKind_->setCurrentIndex(2);
    from_ = new QDateEdit(this);
    to_ = new QDateEdit(this);
    for (QDateEdit* d : {from_, to_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        d->setEnabled(false);
    }
    from_->setObjectName(QStringLiteral("dtFrom"));
    from_->setAccessibleName(QStringLiteral("はじめの ひ"));
    to_->setObjectName(QStringLiteral("dtTo"));
    to_->setAccessibleName(QStringLiteral("おわりの ひ"));
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("cboSort"));
    sort_->setAccessibleName(QStringLiteral("ならびかた"));
    sort_->setAccessibleDescription(QStringLiteral("ならびかた"));
    sort_->addItem(QStringLiteral("なまえ"), int(GridOrder::Name));
    sort_->addItem(QStringLiteral("さいごに やった ひ"), int(GridOrder::LastDay));
    sort_->addItem(QStringLiteral("まいすう"), int(GridOrder::Sheets));

    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("lblLine"));
    line_->setFont(RecordsTextFont());
    grid_ = new ClassGridTable(input_.drills, this);
    pupilName_ = new QLabel(this);
    pupilName_->setObjectName(QStringLiteral("lblPupil"));
    pupilName_->setFont(RecordsCaptionFont());
    monthTitle_ = new QLabel(this);
    monthTitle_->setObjectName(QStringLiteral("lblMonth"));
    monthTitle_->setFont(RecordsTextFont());
    monthTitle_->setAlignment(Qt::AlignCenter);
    auto* before = Button("cmdMonthBefore", QStringLiteral("◀"), this);
    before->setAccessibleName(QStringLiteral("まえの つき"));
    auto* after = Button("cmdMonthAfter", QStringLiteral("▶"), this);
    after->setAccessibleName(QStringLiteral("つぎの つき"));
    card_ = new StampCardView(this);
    card_->setObjectName(QStringLiteral("cardDays"));
    worksheets_ = new WorksheetBar(source_, input_.drills, input_.operations, this);

    auto* csv = Button("cmdCsv", QStringLiteral("CSVに かきだす"), this);
    auto* classPdf = Button("cmdClassReport", QStringLiteral("クラスの レポート（PDF）"), this);
    auto* pupilsPdf = Button("cmdPupilReports", QStringLiteral("ひとりずつの レポート（PDF）"), this);
    auto* close = Button("cmdClose", QStringLiteral("とじる"), this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(heading_);
    choices->addSpacing(Twips(240));
    for (auto [text, w] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("クラス"), class_},
             {QStringLiteral("きかん"), periodKind_},
             {QStringLiteral("から"), from_},
             {QStringLiteral("まで"), to_},
             {QStringLiteral("ならびかた"), sort_}}) {
        // から and まで come after their dates in Japanese, so these two captions stand behind their
        // fields and the others in front.
        if (w == to_ || w == from_) {
            choices->addWidget(w);
            choices->addWidget(Caption(text, w, this));
        } else {
            choices->addWidget(Caption(text, w, this));
            choices->addWidget(w);
        }
    }
    choices->addStretch(1);
    auto* months = new QHBoxLayout;
    months->addWidget(before);
    months->addWidget(monthTitle_, 1);
    months->addWidget(after);
    auto* side = new QVBoxLayout;
    side->addWidget(pupilName_);
    side->addLayout(months);
    side->addWidget(card_);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {csv, classPdf, pupilsPdf})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* all = new QVBoxLayout(this);
    all->addLayout(choices);
    all->addWidget(line_);
    all->addLayout(middle, 1);
    all->addWidget(BandLegendRow(this));
    all->addWidget(worksheets_);
    all->addLayout(buttons);

    connect(class_, &QComboBox::currentIndexChanged, this, [this] { read(); });
    connect(periodKind_, &QComboBox::currentIndexChanged, this, [this] { choosePeriod(); });
    connect(from_, &QDateEdit::dateChanged, this, [this] { choosePeriod(); });
    connect(to_, &QDateEdit::dateChanged, this, [this] { choosePeriod(); });
    connect(sort_, &QComboBox::currentIndexChanged, this, [this] { sortAndShow(); });
    connect(grid_, &ClassGridTable::pupilChosen, this, &TeacherWindow::showPupil);
    connect(grid_, &ClassGridTable::pupilOpened, this, &TeacherWindow::openPupil);
    // This can ask for month 0, and the next button for month 13; showMonth() carries either into
    // the neighbouring year.
    connect(before, &QPushButton::clicked, this, [this] { showMonth(year_, month_ - 1); });
    connect(after, &QPushButton::clicked, this, [this] { showMonth(year_, month_ + 1); });
    connect(csv, &QPushButton::clicked, this, &TeacherWindow::saveCsv);
    connect(classPdf, &QPushButton::clicked, this, &TeacherWindow::saveClassReport);
    connect(pupilsPdf, &QPushButton::clicked, this, &TeacherWindow::saveReports);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    new IdleClose(this, input_.idleCloseMs);
    // Last, because it writes to the date fields and reads the chosen kind. started_ is still
    // false, so it sets period_ without reading.
    setToday(today_);
    FitOnScreen(this, {Twips(18600), Twips(10800)});
}

void TeacherWindow::setToday(const QDate& today)
{
    today_ = today;
    // Without the blockers each setDate() would run choosePeriod() by itself, the first time with
    // one new day and one old. The single call below does it once, with both days in place.
    const QSignalBlocker a(from_), b(to_);
    const Period p = PeriodOf(PeriodKind(periodKind_->currentData().toInt()), today_);
    from_->setDate(p.from);
    to_->setDate(p.to);
    choosePeriod();
}

QString TeacherWindow::lineShown() const { return line_->text(); }

QString TeacherWindow::className() const { return class_->currentData().toString(); }

void TeacherWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, after being hidden for instance; the first showing
    // alone starts the reads.
    if (started_)
        return;
    started_ = true;
    // The grid first: the list of classes can come after it.
    read();
    readClasses();
}

// A pupil's window deletes itself once closed, which turns its QPointer null. Such entries stay in
// opened_, so each is tested before use.
void TeacherWindow::closeEvent(QCloseEvent* event)
{
    // The pupils' windows opened from here go with it.
    for (const QPointer<QWidget>& w : opened_)
        if (w)
            w->close();
    QWidget::closeEvent(event);
}

// Enter presses the button that has the focus, as everywhere in the
// program (a button of a window that is no dialog leaves Enter to it).
// The colours shown changed: the grid and the buttons take them (the bands'
// grounds stay, with their dark ink).
bool TeacherWindow::event(QEvent* event)
{
    if (event->type() == kColoursChanged) {
        for (auto* grid : findChildren<ClassGridTable*>())
            grid->setStyleSheet(ClassGridStyle());
        // findChildren() goes down the whole tree, so this reaches the worksheet bar's button and
        // also the buttons of the pupils' windows, which are children of this one.
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setStyleSheet(button->objectName().endsWith(QLatin1String("Month")) ? RecordsButtonStyle(2, 6)
                                                                                       : RecordsButtonStyle());
    }
    return QWidget::event(event);
}

void TeacherWindow::keyPressEvent(QKeyEvent* event)
{
    // A held Enter repeats its key event; leaving the repeats out makes one press click once. With
    // the focus on something other than a button the key takes its usual way.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TeacherWindow::readClasses()
{
    source_.readClasses(this, [this](std::optional<QStringList> classes, const QString& error) {
        if (!classes) {
            line_->setText(error);
            // An accessible name would be read in place of the text, so the one left by the last
            // summary is cleared and the error is heard instead.
            line_->setAccessibleName(QString());
            return;
        }
        // Taken before clear(), which would lose it. The blocker then keeps the index changes of
        // clearing and refilling from starting a read for each.
        const QString now = className();
        const QSignalBlocker quiet(class_);
        class_->clear();
        for (const QString& c : *classes)
            class_->addItem(ClassShown(c), c);
        if (class_->count() == 0)
            class_->addItem(ClassShown(QString()), QString());
        // findData() gives -1 when the class chosen before is not in the new list; max() turns
        // that into the first item.
        class_->setCurrentIndex(std::max(0, class_->findData(now)));
        // One class has nothing to choose from.
        class_->setEnabled(class_->count() > 1);
        // The signals were blocked, so a changed class has to be read for here. If the class is
        // the same, the read already under way serves.
        if (className() != now)
            read();
    });
}

// Runs for a change of kind and for a change of either date, and is the one place that sets
// period_.
void TeacherWindow::choosePeriod()
{
    const auto kind = PeriodKind(periodKind_->currentData().toInt());
    from_->setEnabled(kind == PeriodKind::Days);
    to_->setEnabled(kind == PeriodKind::Days);
    if (kind == PeriodKind::Days) {
        // The days may be entered in either order: from 10 May to 3 May becomes 3 May to 10 May in
        // period_, while the fields stay as entered.
        period_ = {from_->date(), to_->date()};
        if (period_.to < period_.from)
            std::swap(period_.from, period_.to);
    } else {
        period_ = PeriodOf(kind, today_);
        // The two days show the period, to begin two days of one's own
        // from; ぜんぶ leaves them as they were.
        if (kind != PeriodKind::All) {
            const QSignalBlocker a(from_), b(to_);
            from_->setDate(period_.from);
            to_->setDate(period_.to);
        }
    }
    // Before the first showing only period_ is set; showEvent() reads with it.
    if (started_)
        read();
}

void TeacherWindow::read()
{
    // Each read takes the next number, and its answer counts only while no later read has been
    // started. With reads 4 and 5 both waiting, the answer to 4 is dropped even if it comes last,
    // so it cannot cover the newer choice.
    const int reading = ++reading_;
    line_->setText(QStringLiteral("よんでいます…"));
    line_->setAccessibleName(QString());
    heading_->setText(class_->currentText());
    // Kept by value for the callback, so that the answer is labelled with the days it was asked
    // for.
    const Period period = period_;
    const bool all = PeriodKind(periodKind_->currentData().toInt()) == PeriodKind::All;
    source_.readSummary(className(), period.from, period.to, this,
                        [this, reading, period, all](std::optional<ClassSummary> summary, const QString& error) {
                            if (reading != reading_)
                                return; // a later choice asked again
                            if (!summary) {
                                // What was shown stays; the line says it is not this period's.
                                line_->setText(error);
                                line_->setAccessibleName(QString());
                                return;
                            }
                            showSummary(*summary, period, all);
                        });
}

// The class's pupils of every period, once for each class: read after the
// period's grid is shown, so that the grid never waits for them.
void TeacherWindow::readRoster()
{
    const QString cls = className();
    // An entry means the class's pupils have been read or asked for. The empty one goes in before
    // the request, so that another showSummary() meanwhile does not ask twice.
    if (rosters_.contains(cls))
        return;
    rosters_.insert(cls, {});
    source_.readPupils(cls, this, [this, cls](std::optional<std::vector<ClassSummaryPupil>> pupils, const QString&) {
        if (!pupils) {
            rosters_.remove(cls); // tried again with the next read
            return;
        }
        rosters_[cls] = std::move(*pupils);
        // The pupils of a class left in the meantime are kept in rosters_ but not shown. Otherwise
        // the rows are built again from the summary at hand, and the readRoster() at the end of
        // that returns at once because the entry exists.
        if (cls == className() && loaded_)
            showSummary(summary_, summaryPeriod_, summaryAll_);
    });
}

void TeacherWindow::showSummary(const ClassSummary& summary, const Period& period, bool all)
{
    // readRoster() passes summary_ itself, which need not be copied onto itself.
    if (&summary != &summary_)
        summary_ = summary;
    summaryPeriod_ = period;
    summaryAll_ = all;
    // value() gives an empty list while the pupils are not yet read, so the first grid may hold
    // only those of the summary. If 25 practised in a class of 30, the line says 25 of 25 at first
    // and 25 of 30 once the roster is in.
    rows_ = ClassGrid(summary_, input_.drills, rosters_.value(className()));
    const auto practised = std::count_if(rows_.begin(), rows_.end(), [](const GridRow& r) { return r.sheets > 0; });
    const QString people = QStringLiteral("れんしゅうした ひと %1にん／%2にん ・ ").arg(practised).arg(rows_.size());
    QString rest;
    if (summary.leftOut > 0)
        rest += QStringLiteral(" ・ ただしく ない きろく %1まいは のぞきました").arg(summary.leftOut);
    if (practised == 0)
        rest += QStringLiteral(" ・ この きかんの きろくは ありません");
    line_->setText(people + (all ? PeriodName(PeriodKind::All) : PeriodText(period)) + rest);
    // A screen reader is given the days in kana.
    line_->setAccessibleName(people
                             + (all ? PeriodName(PeriodKind::All) : SpokenPeriodText(period, QDate::currentDate()))
                             + rest);
    sortAndShow();
    // Set before the signal, since gridShown is what announces a change of the `loaded` property.
    // The signal comes again with each later summary and roster.
    loaded_ = true;
    emit gridShown();
    readRoster();
}

// Puts rows_ itself in order, so that the grid, the names for the worksheets and the reports
// written pupil by pupil follow the same order.
void TeacherWindow::sortAndShow()
{
    SortGrid(rows_, GridOrder(sort_->currentData().toInt()));
    grid_->showRows(rows_);
    QStringList names;
    for (const GridRow& r : rows_)
        names << r.pupilShown;
    worksheets_->setNames(names);
    // With no row there is no pupil to choose, so the name and the stamps of the last one are
    // cleared here.
    if (rows_.empty())
        showPupil(QString());
}

// The pupil is remembered by key, not by row number, because sorting moves the rows. A key without
// a row clears the name and the card.
void TeacherWindow::showPupil(const QString& pupilKey)
{
    pupil_ = pupilKey;
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const GridRow& r) { return r.pupilKey == pupilKey; });
    if (row == rows_.end()) {
        pupilName_->clear();
        card_->setMonth({});
        return;
    }
    pupilName_->setText(QStringLiteral("%1 の れんしゅうした ひ").arg(row->pupilShown));
    // Opens at the month last practised. A pupil with no sheet gets the period's last month, but
    // none after today: for April to July this is May on 20 May, and July on 10 August.
    const QDate at = row->lastDay.isValid() ? row->lastDay : std::min(period_.to, today_);
    showMonth(at.year(), at.month());
}

void TeacherWindow::showMonth(int year, int month)
{
    // Counting months from January lets the month run over either end: 2027 with month 0 is one
    // month before January 2027, so December 2026, and month 13 is January 2028.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    year_ = first.year();
    month_ = first.month();
    StampMonth stamps{year_, month_, {}};
    for (const GridRow& r : rows_)
        if (r.pupilKey == pupil_)
            for (const QDate& d : r.days)
                if (d.year() == year_ && d.month() == month_)
                    stamps.days.push_back(d.day());
    monthTitle_->setText(MonthTitle(year_, month_));
    // The spoken text is made first, because the next line moves the stamps into the card.
    card_->setAccessibleName(StampsSpoken(stamps));
    card_->setMonth(std::move(stamps));
}

void TeacherWindow::openPupil(const QString& pupilKey)
{
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const GridRow& r) { return r.pupilKey == pupilKey; });
    if (row == rows_.end())
        return;
    // The window takes the source by reference, so the source has to exist first and starts
    // without a parent. Once made its child, it is deleted with the window, after the window's own
    // destructor has run.
    auto* pupilSource = new ClassPupilSource(source_, className(), nullptr);
    auto* window = new RecordsWindow(*pupilSource, {row->pupilKey, row->pupilShown, input_.drills});
    pupilSource->setParent(window);
    // Owned by this window (it closes with it, and its input counts as this
    // window's), yet a window of its own.
    window->setParent(this, Qt::Window);
    // Closing frees the window and, with it, the source it reads from; opened_ holds a QPointer,
    // which notices this.
    window->setAttribute(Qt::WA_DeleteOnClose);
    opened_.push_back(window);
    window->show();
}

} // namespace sansu
