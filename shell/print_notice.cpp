#include "shell/print_notice.h"

#include "frame/fonts.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("PrintNotice");

} // namespace

PrintNotice::PrintNotice(QWidget* window)
    : QLabel(window)
{
    setObjectName(kName);
    setFont(DesignFont(Face::Gothic, 9, true));
    setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe0; color: #000000;"
                                 " border: 1px solid #808080; padding: 2px 6px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

QString PrintNotice::text(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed: return QStringLiteral("いんさつ しました");
    case PrintOutcome::NoPrinter: return QStringLiteral("プリンタが みつかりません");
    case PrintOutcome::Failed: return QStringLiteral("いんさつ できませんでした");
    case PrintOutcome::Busy: return QStringLiteral("いんさつ ちゅうです");
    case PrintOutcome::NoAnswer: return QStringLiteral("プリンタが こたえません");
    }
    return {};
}

QString PrintNotice::sendingText() { return QStringLiteral("いんさつ しています…"); }

PrintNotice* PrintNotice::showBelow(QWidget* control, const QString& text, std::chrono::milliseconds shownFor)
{
    QWidget* window = control->window();
    auto* notice = window->findChild<PrintNotice*>(kName, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new PrintNotice(window);
    notice->setText(text);
    notice->adjustSize();

    // Below the control, kept inside the window; above it where there is no room below.
    const QRect b(control->mapTo(window, QPoint()), control->size());
    const QSize size = notice->size();
    const int x = qBound(0, b.left(), qMax(0, window->width() - size.width()));
    int y = b.bottom() + 3;
    if (y + size.height() > window->height())
        y = qMax(0, b.top() - 3 - size.height());
    notice->move(x, y);
    notice->raise();
    notice->show();
    if (shownFor > kUntilReplaced)
        notice->timer_.start(shownFor);
    else
        notice->timer_.stop();
    return notice;
}

void PrintNotice::dismiss(QWidget* window)
{
    if (auto* notice = window->findChild<PrintNotice*>(kName, Qt::FindDirectChildrenOnly))
        notice->hide();
}

} // namespace sansu
