#pragma once

#include "kernel/random_source.h"
#include "sheet/sheet.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace sansu {

struct DrillEntry;

// A drill window's sheet as it stands when "いんさつ" is pressed: what a
// printed worksheet of it is made from.
struct WindowSheet {
    const DrillEntry* entry = nullptr;
    // The model's sheet, its boxes holding what they hold now.
    Sheet sheet{};
    bool started = false; // Start has been pressed since the window opened
    Choice now{};         // what is chosen on screen now
    // What the last Start drew with, and where the random source stood
    // before it drew (none for a source that cannot say).
    Choice drawnWith{};
    std::optional<DrawPosition> drawnAt{};
    std::int16_t seconds = 0; // the stopwatch's count
    // The header boxes as typed (empty in a window without them).
    QString month{};
    QString day{};
    QString name{};
};

// Prints a drill window's sheet as a worksheet (given to every drill
// window by the program), without holding up the window; a short notice
// below `button` says what became of it.
class WorksheetPrinter {
public:
    virtual ~WorksheetPrinter() = default;
    virtual void printWorksheet(const WindowSheet& sheet, QWidget* button) = 0;
};

} // namespace sansu
