/*
 * Carries a look between the windows' LookSettings, the records' PupilLook and the lines of the
 * settings files. What is read from either store goes through FromPupilLook, which replaces
 * unknown colour names and sizes. The text size also reaches the toolkit, through an environment
 * variable, and startedPercent remembers what this run was given.
 */
#include "shell/look_settings.h"

#include "reading/furigana_setting.h"
#include "shell/settings_file.h"

#include <algorithm>
#include <optional>
#include <string>

namespace sansu {
namespace {

// The program's own part of the scale, without the desktop's. It stays 100 when ScaleBeforeStart
// turns a size down.
int startedPercent = 100;

constexpr char kSection[] = "look";
constexpr char kColoursKey[] = "colours";
constexpr char kTextSizeKey[] = "text_size";
constexpr char kFuriganaKey[] = "furigana";

// A key's value in the user's file, else in the system-wide one.
std::optional<QString> Kept(const SettingsFiles& files, const char* key)
{
    // Each key is looked up on its own, so the colours may come from the user's file and the size
    // from the system's.
    for (const std::string* file : {&files.user, &files.system})
        if (const std::optional<std::string> text = ReadTextFile(*file))
            if (std::optional<std::string> value = IniValue(*text, kSection, key))
                return QString::fromStdString(*value);
    return std::nullopt;
}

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
    const SettingsFiles files = DefaultSettingsFiles();
    const std::optional<QString> furigana = Kept(files, kFuriganaKey);
    // A size that is absent or not a number becomes 0 in toInt, which is no known percentage, so
    // the default of 100 stays.
    return FromPupilLook({.colours = Kept(files, kColoursKey).value_or(QString()),
                          .textPercent = Kept(files, kTextSizeKey).value_or(QString()).toInt(),
                          // Where the machine keeps none, as the program starts.
                          .furigana = furigana ? *furigana == QLatin1String("true") : FuriganaShown()},
                         {});
}

bool KeepMachineLook(const LookSettings& look)
{
    // Written a line at a time, so that the file's other settings (the
    // teacher's password, a home machine's records) and its comments stay
    // as they were.
    const std::string file = DefaultSettingsFiles().user;
    bool missing = false;
    const std::optional<std::string> before = ReadTextFile(file, &missing);
    // A file that is there but cannot be read is left alone; going on would replace its other
    // settings with these three lines.
    if (!before && !missing)
        return false;
    std::string text = before.value_or("");
    text = WithIniValue(text, kSection, kColoursKey, ColoursName(look.colours).toStdString());
    text = WithIniValue(text, kSection, kTextSizeKey, std::to_string(look.textPercent));
    text = WithIniValue(text, kSection, kFuriganaKey, look.furigana ? "true" : "false");
    // Unchanged text is not written again and counts as kept. Mode 0600 leaves the file to its
    // owner.
    return (before && text == *before) || WriteTextFile(file, text, 0600).empty();
}

void ScaleBeforeStart(int percent)
{
    if (!IsTextPercent(percent) || percent == 100)
        return;
    bool given = false;
    const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    // A desktop factor of 1.5 and 125 percent give 1.875. A factor that is unset, not a number or
    // not above zero counts as 1.
    const double factor = (given && desktop > 0 ? desktop : 1.0) * percent / 100.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    startedPercent = percent;
}

int StartedTextPercent() { return startedPercent; }

QString LaterSizeText(int percent)
{
    // arg() replaces %1 and the second percent sign stays, so 150 reads as 150%.
    return QStringLiteral("もじの おおきさは、つぎに はじめたときから %1% に なります").arg(percent);
}

} // namespace sansu
