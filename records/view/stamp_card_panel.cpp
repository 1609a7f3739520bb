/*
 * Lets the user leaf through a pupil's stamp card month by month. Both buttons go through
 * showMonth, and setSheets and showMonth each end in refresh, which alone brings the title, the
 * buttons' enabled state and the card into line with month_, firstMonth_ and sheets_. The sheets
 * are borrowed by pointer and read again at each refresh.
 */
#include "records/view/stamp_card_panel.h"

#include "frame/accessible_roles.h"
#include "frame/twips.h"
#include "records/local_times.h"
#include "records/view/records_look.h"
#include "records/view/records_spoken.h"
#include "records/view/stamp_card_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sansu {
namespace {

// Months are held as their first day, so that two of them compare as whole months and stepping
// never meets a day the next month lacks.
QDate FirstOfMonth(const QDate& day) { return {day.year(), day.month(), 1}; }

QPushButton* MonthButton(const char* name, const QString& text, const QString& spoken, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(spoken);
    button->setFont(RecordsButtonFont());
    button->setStyleSheet(RecordsButtonStyle(2, 6));
    return button;
}

} // namespace

StampCardPanel::StampCardPanel(QWidget* parent)
    : QWidget(parent)
    , month_(FirstOfMonth(QDate::currentDate()))
{
    auto* heading = new QLabel(QStringLiteral("スタンプカード"), this);
    heading->setObjectName(QStringLiteral("lblStamps"));
    heading->setFont(RecordsCaptionFont());
    heading->setMargin(Twips(30));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblMonth"));
    title_->setFont(RecordsTextFont());
    title_->setAlignment(Qt::AlignCenter);
    title_->setMargin(Twips(30));
    before_ = MonthButton("cmdLastMonth", QStringLiteral("まえの月"), QStringLiteral("まえの つき"), this);
    after_ = MonthButton("cmdNextMonth", QStringLiteral("つぎの月"), QStringLiteral("つぎの つき"), this);
    card_ = new StampCardView(this);
    card_->setObjectName(QStringLiteral("stampCard"));
    // Kept by every layout, also one that fits word-wrapped texts to their
    // width first: a stamp squeezed below it no longer holds its day.
    card_->setMinimumSize(card_->minimumSizeHint());
    card_->setAccessibleName(QStringLiteral("スタンプカード"));
    SetSpokenRole(card_, SpokenRole::Chart);
    // From January 2024 this goes to December 2023, as addMonths carries into the year. The limits
    // aren't checked here: refresh disables a button once its limit is reached.
    connect(before_, &QPushButton::clicked, this, [this] { showMonth(month_.addMonths(-1)); });
    connect(after_, &QPushButton::clicked, this, [this] { showMonth(month_.addMonths(1)); });

    auto* months = new QHBoxLayout;
    months->addWidget(before_);
    months->addWidget(title_, 1);
    months->addWidget(after_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(months);
    layout->addWidget(card_, 1);
    // Must come after the title, buttons and card are made, as refresh uses them all. With no
    // sheets set yet it shows an empty card.
    refresh();
}

// Keeps the pointer, not a copy: the vector must outlive its use here, and a change to it shows
// only after another refresh. The first sheet is taken as the earliest, so the order graded
// matters. Null or empty sheets leave firstMonth_ invalid.
void StampCardPanel::setSheets(const std::vector<SheetRecord>* sheets)
{
    sheets_ = sheets;
    firstMonth_ = sheets_ && !sheets_->empty() ? FirstOfMonth(LocalTimes().day(sheets_->front().gradedAt)) : QDate();
    refresh();
}

// Accepts any day of the month wanted and doesn't hold it to the buttons' range.
void StampCardPanel::showMonth(const QDate& firstOfMonth)
{
    month_ = FirstOfMonth(firstOfMonth);
    refresh();
}

void StampCardPanel::refresh()
{
    title_->setText(MonthTitle(month_.year(), month_.month()));
    title_->setAccessibleName(SpokenMonthTitle(month_.year(), month_.month()));
    // Read afresh each time, so a window left open past the end of a month can step into the new
    // one after its next refresh.
    const QDate thisMonth = FirstOfMonth(QDate::currentDate());
    after_->setEnabled(month_ < thisMonth);
    // Without a first sheet there is nothing to go back to, so an invalid firstMonth_ keeps the
    // button off.
    before_->setEnabled(firstMonth_.isValid() && month_ > firstMonth_);
    card_->setMonth(sheets_ ? StampsOf(*sheets_, month_.year(), month_.month())
                            : StampMonth{month_.year(), month_.month(), {}});
}

} // namespace sansu
