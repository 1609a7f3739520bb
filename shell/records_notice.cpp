#include "shell/records_notice.h"

#include "frame/fonts.h"
#include "records/records_store.h"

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
    // The look of the print buttons' notices.
    setFont(DesignFont(Face::Gothic, 9, true));
    setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe0; color: #000000;"
                                 " border: 1px solid #808080; padding: 2px 6px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    QWidget* window = button->window();
    RecordsNoticeLabel* notice = place(window, text);
    const QRect b(button->mapTo(window, QPoint()), button->size());
    const int x = qBound(0, b.left(), qMax(0, window->width() - notice->width()));
    int y = b.bottom() + 3;
    if (y + notice->height() > window->height())
        y = qMax(0, b.top() - 3 - notice->height());
    notice->move(x, y);
    return notice;
}

} // namespace sansu
