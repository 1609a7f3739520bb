#pragma once

#include "frame/shown_colours.h"
#include "records/pupil_look.h"

#include <array>

namespace sansu {

// How a pupil sees the windows (the window みやすさ): the colours, the
// size of everything drawn, in percent, and ふりがな.
struct LookSettings {
    Colours colours = Colours::Plain;
    int textPercent = 100;
    bool furigana = false;
    bool operator==(const LookSettings&) const = default;
};

inline constexpr std::array<int, 4> kTextPercents{100, 125, 150, 200};
bool IsTextPercent(int percent);

// A pupil's look as the records keep it, and back; what the records hold
// that is not a setting of this program (a colour name or a size it does
// not know) keeps what `otherwise` says.
PupilLook ToPupilLook(const LookSettings& look);
LookSettings FromPupilLook(const PupilLook& kept, const LookSettings& otherwise);

// The machine's look: what the windows show before anyone signs in, kept
// in the user's settings file (~/.config/sansu6.conf, group [look]) and
// read, where that has none, from the system's (/etc/xdg/sansu6.conf),
// where a school may give every machine its sign-in look. It is the look
// the last pupil on the machine signed in with or chose. Kept a line at a
// time: every other line of the file stays as it was.
LookSettings MachineLook();
// False when the settings file cannot be written.
bool KeepMachineLook(const LookSettings& look);

// Makes everything `percent` of its size from the start: read by the
// toolkit when the application is made, so called before that (the
// size of a desktop that scales, QT_SCALE_FACTOR, is multiplied).
void ScaleBeforeStart(int percent);
// What a pupil is told who signed in with a size other than this run's.
QString LaterSizeText(int percent);

// The size this run was started with (100 unless ScaleBeforeStart said otherwise).
int StartedTextPercent();

} // namespace sansu
