#pragma once

#include "frame/worksheet_printer.h"
#include "printer/page_printer.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace sansu {

class RandomSource;

// Opens a window by its design name, or brings it forward when it is open.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual QWidget* showWindow(const QString& name) = 0;
};

// A sheet as a drill reports it when it is graded for the first time after
// its Start. The drill knows nothing of where it goes.
struct GradedSheet {
    QString form;          // the drill's window name, "Form6"
    int level = 0;         // 1 to 3; 0 for a drill without a level frame
    QString operation;     // the operation chosen, for a drill that has one
    std::int16_t score = 0;
    std::int16_t most = 0; // the most the sheet could score
    std::int16_t seconds = 0;
};

// Takes the graded sheets of every drill.
class SheetSink {
public:
    virtual ~SheetSink() = default;
    // `window` is the drill window the sheet was graded in.
    virtual void sheetGraded(const GradedSheet& sheet, QWidget* window) = 0;
};

// What a drill window is given when it opens.
struct DrillContext {
    RandomSource& random;
    Navigator& navigator;
    SheetSink* sheets = nullptr;   // none: graded sheets go nowhere
    PagePrinter* printer = nullptr; // none: printed pages go nowhere
    WorksheetPrinter* worksheets = nullptr; // none: a drill's "いんさつ" prints nothing
};

using WindowFactory = std::function<QWidget*(DrillContext&)>;

// A window the registry can open by name.
struct WindowEntry {
    QString name;
    WindowFactory create;
};

} // namespace sansu
