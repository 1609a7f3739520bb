#pragma once

#include "frame/control_def.h"
#include "kernel/score_caption.h"

#include <QColor>
#include <QString>
#include <span>

namespace sansu {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0; // 0: sized to its text
    int h = 0;
};

// How one drill fills in the shared drill frame: window, buttons, level
// frame, stopwatch, score box and header boxes.
struct DrillFrameDef {
    QString form;    // window name, "Form3"
    QString caption; // window caption
    int width = 0;   // client area, twips
    int height = 0;
    QString menu;    // the menu page End returns to
    QString scoreName;
    ScoreLayout layout = ScoreLayout::OutOf100;
    bool hasLevel = true;
    bool hasHeader = true;

    Box start, grade, end, print;
    Box level;  // Frame2; unused without a level frame
    Box label5; // time caption
    Box label4; // time box (sized to its text)
    Box score;
    Box month, day, name; // header boxes; unused without them

    // Look.
    QRgb scoreBg = rgb::salmon;
    FontDef scoreFont{Face::Gothic, 9.75, true};
    bool scoreBorder = false;
    QRgb label5Bg = rgb::salmon;
    double label5Points = 9.75;
    double timePoints = 12.0;
    bool timeRed = false;
    bool timeSystemBg = false; // time box in the system's control colour, not white

    QString endCaption() const;
};

// The table of all fifteen drills.
std::span<const DrillFrameDef> DrillFrameTable();

// The row of one drill; aborts on an unknown name (a programming error).
const DrillFrameDef& DrillFrameFor(const QString& form);

} // namespace sansu
