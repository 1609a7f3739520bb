/*
 * Fills, empties and toggles fraction cells by looking them up on the form by name and index, so
 * it keeps no state of its own. Clearing also hides the result bars, which leaves the form ready
 * for ShowFractions.
 */
#include "number/fraction_cells.h"

#include "fraction/fraction_layout.h"
#include "frame/control_def.h"
#include "frame/line_control.h"
#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>

namespace sansu {
namespace {

template <class T>
T* cell(const QWidget* form, const char* base, int i)
{
    // The callers use the result directly, so the form must hold every named cell, of the
    // requested type, for each index they pass.
    return form->findChild<T*>(ArrayName(QLatin1String(base), i));
}

} // namespace

void ClearFractionCells(const QWidget* form, int count)
{
    for (int i = 0; i < count; ++i)
        for (const char* base : {"Label1", "Label2", "Label6", "Label8"})
            cell<QLabel>(form, base, i)->clear();
    for (int i = 0; i < count; ++i)
        for (const char* base : {"Text1", "Text2"})
            cell<QLineEdit>(form, base, i)->clear();
    ShowResultBars(form, count, false);
}

void ShowFractions(const QWidget* form, std::span<const float> numerators, std::span<const float> denominators)
{
    // Stops at the end of the shorter span, so a numerator is shown only together with its
    // denominator.
    for (std::size_t i = 0; i < numerators.size() && i < denominators.size(); ++i) {
        const int index = static_cast<int>(i);
        cell<QLabel>(form, "Label1", index)->setText(SingleText(numerators[i]));
        cell<QLabel>(form, "Label2", index)->setText(SingleText(denominators[i]));
    }
}

void ShowResultBars(const QWidget* form, int count, bool visible)
{
    for (int i = 0; i < count; ++i)
        if (auto* bar = form->findChild<QWidget*>(FractionBarName(ArrayName(QStringLiteral("Label6"), i))))
            ShowLine(bar, visible);
}

} // namespace sansu
