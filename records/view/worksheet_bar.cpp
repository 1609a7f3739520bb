/*
 * A row of choices for printing a set of worksheets: drill, operation, level, number and paper.
 * The chosen drill decides which of the others apply, and print() hands the choices as they stand
 * to the source. The names come from outside through setNames() and are kept until the next call,
 * so a print uses the last ones given.
 */
#include "records/view/worksheet_bar.h"

#include "frame/accessible_roles.h"
#include "records/view/records_look.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace sansu {

// `operations` is matched to `drills` by position: entry 2 holds the operations of drill 2.
// `source` is kept as a reference and has to outlive the bar.
WorksheetBar::WorksheetBar(TeacherSource& source, std::vector<DrillInfo> drills, std::vector<QStringList> operations,
                           QWidget* parent)
    : QWidget(parent)
    , source_(source)
    , drills_(std::move(drills))
    , operations_(std::move(operations))
{
    setFont(RecordsTextFont());
    auto* caption = new QLabel(QStringLiteral("プリント:"), this);
    drill_ = new QComboBox(this);
    drill_->setObjectName(QStringLiteral("cboWorksheetDrill"));
    drill_->setAccessibleName(QStringLiteral("プリントの ドリル"));
    drill_->setAccessibleDescription(QStringLiteral("プリントの ドリル"));
    for (const DrillInfo& d : drills_) {
        drill_->addItem(d.title, d.form);
        // A screen reader is given the title in kana, in the list and as the list's name.
        if (!d.spokenTitle.isEmpty())
            drill_->setItemData(drill_->count() - 1, d.spokenTitle, Qt::AccessibleTextRole);
    }
    SetSpokenRole(drill_, SpokenRole::Choice);
    operation_ = new QComboBox(this);
    operation_->setObjectName(QStringLiteral("cboWorksheetOperation"));
    operation_->setAccessibleName(QStringLiteral("プリントの けいさん"));
    operation_->setAccessibleDescription(QStringLiteral("プリントの けいさん"));
    auto* levelCaption = new QLabel(QStringLiteral("レベル"), this);
    level_ = new QSpinBox(this);
    level_->setObjectName(QStringLiteral("spnWorksheetLevel"));
    level_->setAccessibleName(QStringLiteral("プリントの レベル"));
    level_->setRange(1, 3);
    levelCaption->setBuddy(level_);
    auto* countCaption = new QLabel(QStringLiteral("まいすう"), this);
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("spnWorksheetCount"));
    count_->setAccessibleName(QStringLiteral("プリントの まいすう"));
    count_->setRange(1, 1000);
    countCaption->setBuddy(count_);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("cboWorksheetPaper"));
    paper_->setAccessibleName(QStringLiteral("かみの おおきさ"));
    paper_->setAccessibleDescription(QStringLiteral("かみの おおきさ"));
    paper_->addItem(QStringLiteral("A4"), QStringLiteral("a4"));
    paper_->addItem(QStringLiteral("B5"), QStringLiteral("b5"));
    print_ = new QPushButton(QStringLiteral("いんさつ"), this);
    print_->setObjectName(QStringLiteral("cmdWorksheets"));
    print_->setStyleSheet(RecordsButtonStyle());
    connect(print_, &QPushButton::clicked, this, &WorksheetBar::print);
    // Fits the level and the operations to the drill at index i. The index is -1 when there are no
    // drills, so i >= 0 is tested before either list is touched; the level is then off and the
    // operations hidden. `operations_` may also be shorter than `drills_`, and a drill past its
    // end has no choice of operation.
    const auto chosen = [this](int i) {
        const auto at = static_cast<std::size_t>(i);
        level_->setEnabled(i >= 0 && drills_[at].hasLevel);
        operation_->clear();
        if (i >= 0 && at < operations_.size())
            operation_->addItems(operations_[at]);
        // Only a drill with a choice of operation shows the list.
        operation_->setVisible(operation_->count() > 0);
    };
    connect(drill_, &QComboBox::currentIndexChanged, this, chosen);
    // The drills were added before the signal was connected, so the first one is fitted by hand.
    chosen(drill_->currentIndex());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{caption, drill_, operation_, levelCaption, level_, countCaption, count_,
                                                     paper_, print_})
        row->addWidget(w);
    row->addStretch(1);
}

// Sets the number of sheets to one for each name, replacing a number entered before; the field's
// range holds it to 1000. An empty list leaves the number alone, though the names are still
// cleared.
void WorksheetBar::setNames(const QStringList& names)
{
    names_ = names;
    if (!names.isEmpty())
        count_->setValue(static_cast<int>(names.size()));
}

void WorksheetBar::print()
{
    const int i = drill_->currentIndex();
    if (i < 0)
        return;
    const DrillInfo& d = drills_[static_cast<std::size_t>(i)];
    // A drill without levels is sent as level 1, whatever the disabled field shows. The operation
    // goes as its position in the list, which is -1 for a drill that has none. The number of
    // sheets is sent apart from the names and may differ from how many there are.
    source_.printWorksheets(d.form, d.hasLevel ? level_->value() : 1, operation_->currentIndex(), count_->value(), names_,
                            paper_->currentData().toString(), print_);
}

} // namespace sansu
