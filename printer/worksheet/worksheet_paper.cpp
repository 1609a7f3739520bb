/*
 * Reads the paper choice afresh on each call, the environment first; the words of b5 count in
 * either case, and anything else means A4.
 */
#include "printer/worksheet/worksheet_paper.h"

#include <QSettings>

namespace sansu {

Paper WorksheetPaperSetting()
{
    QString paper = qEnvironmentVariable("SANSU_PAPER");
    if (paper.isEmpty())
        paper = QSettings(QSettings::SystemScope, QStringLiteral("sansu6")).value(QStringLiteral("print/paper")).toString();
    return paper.trimmed().compare(QStringLiteral("b5"), Qt::CaseInsensitive) == 0 ? Paper::B5 : Paper::A4;
}

} // namespace sansu
