#include "shell/print_notice.h"

#include "shell/notice_look.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("PrintNotice");

} // namespace

PrintNotice::PrintNotice(QWidget* window)
    : QLabel(window)
{
    setObjectName(kName);
    DressAsNotice(this);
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
    notice->move(NoticePlaceBelow(control, notice->size()));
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
