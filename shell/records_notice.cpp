#include "shell/records_notice.h"

#include "records/records_store.h"

namespace sansu {
namespace {

const QString kName = QStringLiteral("RecordsNotice");

} // namespace

QString RecordsNotices::text(RecordsNotice what)
{
    switch (what) {
    case RecordsNotice::MovedAside: return QStringLiteral("こわれた きろくは べつに しまって、あたらしく きろくします");
    case RecordsNotice::CannotKeep: return QStringLiteral("きろくを のこせません");
    case RecordsNotice::CannotSend: return QStringLiteral("きろくを サーバーに おくれません");
    }
    return {};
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
