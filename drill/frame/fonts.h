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

void InstallFontSubstitutions();

// Every installed face DesignFont may draw in, Gothic and Mincho, best first.
QStringList DesignFaces();

QFont DesignFont(Face face, double points, bool bold);

// A text box's font: the design font, laid out without shaping where the face
// draws numbers the same without it (see TextBoxFont in fonts.cpp).
QFont TextBoxFont(Face face, double points, bool bold);
// Whether text boxes in `face` lay their texts out without shaping.
bool UnshapedTextBoxes(Face face);

} // namespace sansu
