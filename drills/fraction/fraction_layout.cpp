/*
 * Builds the control tables from which the fraction windows are made, and the names and texts that
 * go with them.
 */
#include "fraction/fraction_layout.h"

namespace sansu {

QString FractionBarName(const QString& numerator) { return numerator + QStringLiteral("-bar"); }

std::vector<ControlDef> FractionControls(const FractionNames& names, Kind kind,
                                         const FractionPlace& place, const Style& style)
{
    std::vector<ControlDef> defs;
    defs.push_back({names.numerator, kind, place.x, place.numeratorY, place.w, place.h, {}, style});
    // Without a bar the table has two entries instead of three, so the denominator's index is not
    // fixed.
    if (place.barW > 0)
        defs.push_back({FractionBarName(names.numerator), Kind::Line, place.barX, place.barY, place.barW,
                        kFractionBarThickness, {}, {.fg = style.fg.value_or(rgb::black)}});
    defs.push_back({names.denominator, kind, place.x, place.denominatorY, place.w, place.h, {}, style});
    return defs;
}

void AppendControls(std::vector<ControlDef>& defs, const std::vector<ControlDef>& more)
{
    // The two vectors must be distinct: inserting a vector's own range into itself is undefined.
    defs.insert(defs.end(), more.begin(), more.end());
}

QString SheetText(std::u16string_view text)
{
    // The length is passed along because a view need not end in a null.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

int SignLabelIndex(int problem) { return problem < 3 ? 2 * problem : 2 * problem + 2; }

} // namespace sansu
