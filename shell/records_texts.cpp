/*
 * Turns an outcome of record keeping, or a beaten best, into the sentence to show; the functions
 * only build strings and keep nothing between calls.
 */
#include "shell/records_texts.h"

#include "records/records_store.h"

#include <QStringList>

namespace sansu {

QString RecordsNoticeText(RecordsNotice what, int count)
{
    // Without a matching case the result is the empty text after the switch.
    switch (what) {
    case RecordsNotice::MovedAside:
        if (count > 0)
            return QStringLiteral("こわれた きろくは べつに しまい、よめた %1この きろくを うつしました").arg(count);
        return QStringLiteral("こわれた きろくは べつに しまって、あたらしく きろくします");
    case RecordsNotice::CannotKeep: return QStringLiteral("きろくを のこせません");
    case RecordsNotice::CannotSend: return QStringLiteral("きろくを サーバーに おくれません");
    }
    return {};
}

QString PersonalBestText(const SheetRecord& sheet, const PersonalBest& best)
{
    // The parts are collected first so that 、 stands only between two of them: じこベスト！ 9/10、まえより
    // 12びょう はやい. With neither part, only the opening words remain.
    QStringList said;
    if (best.score)
        said << (sheet.most == 100 ? QStringLiteral("%1てん").arg(sheet.score)
                                   : QStringLiteral("%1/%2").arg(sheet.score).arg(sheet.most));
    if (best.fasterBy)
        said << QStringLiteral("まえより %1びょう はやい").arg(*best.fasterBy);
    return QStringLiteral("じこベスト！ ") + said.join(QStringLiteral("、"));
}

QString RecordsCannotOpenText() { return QStringLiteral("きろくを ひらけません"); }

} // namespace sansu
