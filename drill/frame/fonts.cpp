#include "frame/fonts.h"

#include <QStringList>

namespace sansu {

void InstallFontSubstitutions()
{
    // Without these, fontconfig silently falls back to a Latin sans face and
    // the Mincho labels come out Gothic.
    QFont::insertSubstitutions(kGothicFamily, {QStringLiteral("IPAPGothic"),
                                               QStringLiteral("IPAexGothic"),
                                               QStringLiteral("IPAGothic"),
                                               QStringLiteral("Noto Sans CJK JP"),
                                               QStringLiteral("VL PGothic"),
                                               QStringLiteral("TakaoPGothic")});
    QFont::insertSubstitutions(kMinchoFamily, {QStringLiteral("IPAPMincho"),
                                               QStringLiteral("IPAexMincho"),
                                               QStringLiteral("IPAMincho"),
                                               QStringLiteral("Noto Serif CJK JP"),
                                               QStringLiteral("TakaoPMincho")});
}

QFont DesignFont(Face face, double points, bool bold)
{
    QFont font(face == Face::Gothic ? kGothicFamily : kMinchoFamily);
    if (face == Face::Mincho && bold) {
        // The proportional IPA Mincho has no bold weight, and the renderer's
        // emboldened copy of it can come out with Gothic shapes once bold
        // Gothic of the same size has been drawn. A Mincho with a real bold
        // weight keeps bold Mincho text Mincho.
        font.setFamilies({kBoldMinchoFamily, kMinchoFamily});
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(face == Face::Gothic ? QFont::SansSerif : QFont::Serif);
    return font;
}

} // namespace sansu
