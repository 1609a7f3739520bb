#include "shell/look_settings.h"

#include "reading/furigana_setting.h"

#include <QSettings>
#include <algorithm>

namespace sansu {
namespace {

int startedPercent = 100;

const QString kColoursKey = QStringLiteral("look/colours");
const QString kTextSizeKey = QStringLiteral("look/text_size");
const QString kFuriganaKey = QStringLiteral("look/furigana");

} // namespace

bool IsTextPercent(int percent) { return std::find(kTextPercents.begin(), kTextPercents.end(), percent) != kTextPercents.end(); }

PupilLook ToPupilLook(const LookSettings& look)
{
    return {.colours = ColoursName(look.colours), .textPercent = look.textPercent, .furigana = look.furigana};
}

LookSettings FromPupilLook(const PupilLook& kept, const LookSettings& otherwise)
{
    LookSettings look = otherwise;
    if (const std::optional<Colours> colours = ColoursNamed(kept.colours))
        look.colours = *colours;
    if (IsTextPercent(kept.textPercent))
        look.textPercent = kept.textPercent;
    look.furigana = kept.furigana;
    return look;
}

LookSettings MachineLook()
{
    const QSettings settings(QSettings::UserScope, QStringLiteral("sansu6"));
    return FromPupilLook({.colours = settings.value(kColoursKey).toString(),
                          .textPercent = settings.value(kTextSizeKey).toInt(),
                          // Where the machine keeps none, as the program starts.
                          .furigana = settings.value(kFuriganaKey, FuriganaShown()).toBool()},
                         {});
}

bool KeepMachineLook(const LookSettings& look)
{
    QSettings settings(QSettings::UserScope, QStringLiteral("sansu6"));
    settings.setValue(kColoursKey, ColoursName(look.colours));
    settings.setValue(kTextSizeKey, look.textPercent);
    settings.setValue(kFuriganaKey, look.furigana);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void ScaleBeforeStart(int percent)
{
    if (!IsTextPercent(percent) || percent == 100)
        return;
    bool given = false;
    const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const double factor = (given && desktop > 0 ? desktop : 1.0) * percent / 100.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    startedPercent = percent;
}

int StartedTextPercent() { return startedPercent; }

QString LaterSizeText(int percent)
{
    return QStringLiteral("もじの おおきさは、つぎに はじめたときから %1% に なります").arg(percent);
}

} // namespace sansu
