#include "records/pupil_name.h"

namespace sansu {

QString PupilName(const QString& typed)
{
    QString name = typed;
    name.remove(QChar(u'\0'));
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
    return name.isEmpty() ? QStringLiteral("（なまえなし）") : name;
}

} // namespace sansu
