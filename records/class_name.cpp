#include "records/class_name.h"

#include "records/pupil_name.h"

#include <QSettings>
#include <QStringList>

namespace sansu {

QString ClassKey(const QString& typed) { return PupilKey(typed); }

ClassSetting CheckedClass(const QString& typed, const QString& where)
{
    ClassSetting setting{ClassKey(typed), {}};
    // Counted as characters are seen (code points), not as UTF-16 units.
    const qsizetype characters = setting.name.toUcs4().size();
    if (characters > kMostClassCharacters)
        setting.refusal = QStringLiteral("the class name in %1 has %2 characters, more than the %3 a class name may have")
                              .arg(where)
                              .arg(characters)
                              .arg(kMostClassCharacters);
    return setting;
}

ClassSetting RecordsClassSetting()
{
    const QSettings settings(QSettings::SystemScope, QStringLiteral("sansu6"));
    // A name with a comma comes back as a list unless it was quoted.
    const QString typed = settings.value(QStringLiteral("records/class")).toStringList().join(QLatin1Char(','));
    return CheckedClass(typed, QStringLiteral("%1 ([records] class=)").arg(settings.fileName()));
}

QString ClassShown(const QString& key) { return key.isEmpty() ? QStringLiteral("（クラスなし）") : key; }

} // namespace sansu
