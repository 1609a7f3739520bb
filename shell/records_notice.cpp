/*
 * Words the records messages and passes them to Notice, at the foot of a window or below a button.
 * Wording and showing are separate steps, so a text can be made without any window.
 */
#include "shell/records_notice.h"

#include "records/records_store.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("RecordsNotice");

} // namespace

QString RecordsNotices::text(RecordsNotice what, int count)
{
    // A value without a case here leaves the switch and gives an empty text.
    switch (what) {
    case RecordsNotice::MovedAside:
        // A count of 0 means no sheets to speak of, so the text announces a fresh start instead of
        // a number.
        if (count > 0)
            return QStringLiteral("こわれた きろくは べつに しまい、よめた %1この きろくを うつしました").arg(count);
        return QStringLiteral("こわれた きろくは べつに しまって、あたらしく きろくします");
    case RecordsNotice::CannotKeep: return QStringLiteral("きろくを のこせません");
    }
    return {};
}

QString RecordsNotices::bestText(const SheetRecord& sheet, const PersonalBest& best)
{
    QStringList said;
    // A score of 90 with most 100 reads 90てん, while 9 with most 10 reads 9/10.
    if (best.score)
        said << (sheet.most == 100 ? QStringLiteral("%1てん").arg(sheet.score)
                                   : QStringLiteral("%1/%2").arg(sheet.score).arg(sheet.most));
    if (best.fasterBy)
        said << QStringLiteral("まえより %1びょう はやい").arg(*best.fasterBy);
    return QStringLiteral("じこベスト！ ") + said.join(QStringLiteral("、"));
}

QString RecordsNotices::cannotOpenText() { return QStringLiteral("きろくを ひらけません"); }

Notice* RecordsNotices::show(QWidget* window, const QString& text)
{
    return Notice::showAtFoot(window, kName, text, kShownFor);
}

Notice* RecordsNotices::showBelow(QWidget* button, const QString& text)
{
    return Notice::showBelow(button, kName, text, kShownFor);
}

} // namespace sansu
