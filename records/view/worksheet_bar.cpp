#include "records/view/worksheet_bar.h"

#include "records/view/records_look.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace sansu {

WorksheetBar::WorksheetBar(TeacherSource& source, std::vector<DrillInfo> drills, QWidget* parent)
    : QWidget(parent)
    , source_(source)
    , drills_(std::move(drills))
{
    setFont(RecordsTextFont());
    auto* caption = new QLabel(QStringLiteral("プリント:"), this);
    drill_ = new QComboBox(this);
    drill_->setObjectName(QStringLiteral("cboWorksheetDrill"));
    drill_->setAccessibleName(QStringLiteral("プリントの ドリル"));
    drill_->setAccessibleDescription(QStringLiteral("プリントの ドリル"));
    for (const DrillInfo& d : drills_)
        drill_->addItem(d.title, d.form);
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
    connect(drill_, &QComboBox::currentIndexChanged, this, [this](int i) {
        level_->setEnabled(i >= 0 && drills_[static_cast<std::size_t>(i)].hasLevel);
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{caption, drill_, levelCaption, level_, countCaption, count_,
                                                     paper_, print_})
        row->addWidget(w);
    row->addStretch(1);
}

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
    source_.printWorksheets(d.form, d.hasLevel ? level_->value() : 1, -1, count_->value(), names_,
                            paper_->currentData().toString(), print_);
}

} // namespace sansu
