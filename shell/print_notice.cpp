/*
 * Gives print notices their wording and one shared object name, so that the sending text and the
 * outcome after it take each other's place in a window's single label.
 */
#include "shell/print_notice.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("PrintNotice");

} // namespace

QString PrintNotice::text(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed: return QStringLiteral("いんさつ しました");
    case PrintOutcome::NoPrinter: return QStringLiteral("プリンタが みつかりません");
    case PrintOutcome::Failed: return QStringLiteral("いんさつ できませんでした");
    case PrintOutcome::Busy: return QStringLiteral("いんさつ ちゅうです");
    case PrintOutcome::NoAnswer: return QStringLiteral("プリンタが こたえません");
    }
    // Reached only with a value outside the enumerators; the text is then empty.
    return {};
}

QString PrintNotice::sendingText() { return QStringLiteral("いんさつ しています…"); }

Notice* PrintNotice::showBelow(QWidget* control, const QString& text, std::chrono::milliseconds shownFor)
{
    return Notice::showBelow(control, kName, text, shownFor);
}

void PrintNotice::dismiss(QWidget* window) { Notice::dismiss(window, kName); }

} // namespace sansu
