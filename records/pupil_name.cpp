#include "records/pupil_name.h"


namespace sansu {
namespace {

bool ShowsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control: // Cc: C0 and C1 controls, DEL, escape
    case QChar::Other_Format:  // Cf: bidirectional controls, zero-width characters
        return true;
    default:
        return false;
    }
}

} // namespace

QString PupilName(const QString& typed)
{
    QString name;
    name.reserve(typed.size());
    // Read by code points: a format character may lie beyond the first
    // plane (the tags, U+E0001 on). Half a surrogate pair is left out.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            if (!ShowsNothing(QChar::surrogateToUcs4(c, typed[i + 1])))
                name.append(c).append(typed[i + 1]);
            ++i;
        } else if (!c.isSurrogate() && !ShowsNothing(c.unicode())) {
            name.append(c);
        }
    }
    return name.trimmed();
}

QString PupilKey(const QString& typed)
{
    // Normalising can leave blanks at the ends (a full-width blank becomes an
    // ordinary one), so it is trimmed again.
    return PupilName(typed).normalized(QString::NormalizationForm_KC).trimmed();
}

QString PupilShown(const QString& name)
{
    const QString shown = PupilName(name);
    return shown.isEmpty() ? QStringLiteral("（なまえなし）") : shown;
}

} // namespace sansu
