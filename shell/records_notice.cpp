#include "shell/records_notice.h"

#include "records/records_store.h"
#include "shell/notice_look.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("RecordsNotice");
constexpr int kMargin = 6;

} // namespace

RecordsNoticeLabel::RecordsNoticeLabel(QWidget* window)
    : QLabel(window)
{
    setObjectName(kName);
    setAccessibleName(QStringLiteral("おしらせ"));
    DressAsNotice(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

QString RecordsNoticeLabel::text(RecordsNotice what)
{
    switch (what) {
    case RecordsNotice::MovedAside: return QStringLiteral("こわれた きろくは べつに しまって、あたらしく きろくします");
    case RecordsNotice::CannotKeep: return QStringLiteral("きろくを のこせません");
    }
    return {};
}

QString RecordsNoticeLabel::cannotOpenText() { return QStringLiteral("きろくを ひらけません"); }

RecordsNoticeLabel* RecordsNoticeLabel::place(QWidget* window, const QString& text)
{
    auto* notice = window->findChild<RecordsNoticeLabel*>(kName, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new RecordsNoticeLabel(window);
    notice->setText(text);
    notice->adjustSize();
    notice->raise();
    notice->QLabel::show();
    notice->timer_.start(kShownFor);
    return notice;
}

RecordsNoticeLabel* RecordsNoticeLabel::show(QWidget* window, const QString& text)
{
    RecordsNoticeLabel* notice = place(window, text);
    notice->move(kMargin, qMax(0, window->height() - notice->height() - kMargin));
    return notice;
}

RecordsNoticeLabel* RecordsNoticeLabel::showBelow(QWidget* button, const QString& text)
{
    RecordsNoticeLabel* notice = place(button->window(), text);
    notice->move(NoticePlaceBelow(button, notice->size()));
    return notice;
}

} // namespace sansu
