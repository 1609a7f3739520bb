/*
 * Maps each print outcome, and the wait before one is known, to a fixed Japanese notice, keeping
 * no state between calls.
 */
#include "printer/print_outcome.h"

namespace sansu {

QString PrintOutcomeText(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed: return QStringLiteral("いんさつ しました");
    case PrintOutcome::Sent: return QStringLiteral("プリンタに おくりました");
    case PrintOutcome::NoPrinter: return QStringLiteral("プリンタが みつかりません");
    case PrintOutcome::Failed: return QStringLiteral("いんさつ できませんでした");
    case PrintOutcome::Busy: return QStringLiteral("いんさつ ちゅうです");
    case PrintOutcome::NoAnswer: return QStringLiteral("プリンタが こたえません");
    }
    // Reached only by a value that is no enumerator, as all six return above; the notice is then a
    // null, empty string.
    return {};
}

QString PrintingText() { return QStringLiteral("いんさつ しています…"); }

} // namespace sansu
