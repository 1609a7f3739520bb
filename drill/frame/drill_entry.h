#pragma once

#include "frame/drill_frame_def.h"
#include "frame/navigator.h"
#include "sheet/sheet_model.h"

#include <QString>
#include <string_view>

class QWidget;

namespace sansu {

// The two menu pages a drill can be opened from.
enum class Menu { First, Second };

// The design name of a menu page ("Form1").
QString MenuPageName(Menu menu);

struct DrillEntry;
using DrillFormFactory = QWidget* (*)(const DrillEntry& entry, DrillContext& context);

// Everything the rest of the program knows about one drill, kept beside its
// form: its model, where the menu offers it and under which title, the
// frame it fills in, and how its window is made.
struct DrillEntry {
    const ModelEntry& model;
    Menu menu = Menu::First;
    int slot = 0;                // its button Command1(slot) on that menu page
    std::u16string_view title;   // its topic as the menu page shows it
    std::u16string_view spokenTitle{}; // the title with its reading in ruby marks (none: as written)
    DrillFrameDef frame;
    DrillFormFactory make = nullptr;

    QString form() const { return QString::fromUtf16(model.form.data(), static_cast<qsizetype>(model.form.size())); }
    QString menuTitle() const { return QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())); }
    // The title with its reading in ruby marks (the title itself where it has no kanji).
    QString menuTitleMarks() const
    {
        const std::u16string_view marks = spokenTitle.empty() ? title : spokenTitle;
        return QString::fromUtf16(marks.data(), static_cast<qsizetype>(marks.size()));
    }
    bool hasLevel() const { return model.levels; }
};

// A drill's form made in the way every entry makes it.
template <class Form>
QWidget* MakeDrillForm(const DrillEntry& entry, DrillContext& context)
{
    return new Form(entry, context);
}

} // namespace sansu
