#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace sansu {

enum class Face { Gothic, Mincho };

// The family names the windows ask for; InstallFontSubstitutions maps them to the
// proportional Japanese faces installed on the machine.
inline const QString kGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMinchoFamily = QStringLiteral("ＭＳ Ｐ明朝");
// Bold Mincho text is drawn in this face, which has a real bold weight.
inline const QString kBoldMinchoFamily = QStringLiteral("Noto Serif CJK JP");

// The program's own copies of its three faces (made at build time from the
// installed ones, holding only the characters its texts are written with):
// drawing from them maps a few hundred kilobytes of font file where the
// installed faces map megabytes, and draws the same pixels. A character a
// copy lacks, such as one in a pupil's name, comes from the installed faces.
inline const QString kOwnGothicFamily = QStringLiteral("Sansu Gothic");
inline const QString kOwnMinchoFamily = QStringLiteral("Sansu Mincho");
inline const QString kOwnSerifFamily = QStringLiteral("Sansu Serif");
inline constexpr const char* kOwnFaceFiles[] = {"sansu-gothic.ttf", "sansu-mincho.ttf", "sansu-serif-bold.otf"};
// The folder the copies are read from: where the package installs them when
// the program runs from its installed place, else a build tree's fonts/
// beside the program or beside its tests' folder, and only when no other
// user could have written the copies (CheckLoadable). Empty when there are
// none, or when SANSU_INSTALLED_FONTS_ONLY is set (the program then draws
// from the installed faces, as it does without copies).
QString OwnFontFolder();

void InstallFontSubstitutions();

// Every face DesignFont may draw in, Gothic and Mincho: the program's own
// copies, then the installed faces, best first.
QStringList DesignFaces();

QFont DesignFont(Face face, double points, bool bold);

// A text box's font: the design font, laid out without shaping where the face
// draws numbers the same without it (see TextBoxFont in fonts.cpp).
QFont TextBoxFont(Face face, double points, bool bold);
// Whether text boxes in `face` lay their texts out without shaping.
bool UnshapedTextBoxes(Face face);

} // namespace sansu
