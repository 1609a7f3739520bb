#pragma once

#include "frame/control_def.h"
#include "kernel/score_caption.h"

#include <QColor>
#include <string_view>

namespace sansu {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0; // 0: sized to its text
    int h = 0;
};

// Where the header boxes stand: month 495 wide, day 615 and name 2055
// unless a drill says otherwise, all 375 high.
struct HeaderRow {
    Box month, day, name;
};
constexpr HeaderRow Header(int monthX, int dayX, int nameX, int y, int dayW = 615, int nameW = 2055)
{
    return {{monthX, y, 495, 375}, {dayX, y, dayW, 375}, {nameX, y, nameW, 375}};
}
// The header row most drills share.
inline constexpr HeaderRow kHeaderRow600 = Header(840, 2280, 5040, 600);

// How one drill fills in the shared drill frame: window, buttons, level
// frame, stopwatch, score box and header boxes, all in twips.
struct DrillFrameDef {
    std::u16string_view caption; // window caption
    std::u16string_view spokenCaption{}; // the caption with its reading in ruby marks (none: as written)
    int width = 0;               // client area
    int height = 0;
    std::u16string_view scoreName; // the design name of the score box
    ScoreLayout layout = ScoreLayout::OutOf100;
    bool hasHeader = true;
    bool endQuits = false; // End reads "やめる" rather than "おわり"

    Box start, grade, end, print;
    Box level = {};  // Frame2; unused without levels
    Box label5;      // time caption
    Box label4;      // time box (sized to its text)
    Box score;
    HeaderRow header = {}; // unused without header boxes

    // Look.
    QRgb scoreBg = rgb::salmon;
    FontDef scoreFont{Face::Gothic, 9.75, true};
    bool scoreBorder = false;
    QRgb label5Bg = rgb::salmon;
    double label5Points = 9.75;
    double timePoints = 12.0;
    bool timeRed = false;
    bool timeSystemBg = false; // time box in the system's control colour, not white

    QString endCaption() const { return endQuits ? QStringLiteral("やめる") : QStringLiteral("おわり"); }
};

} // namespace sansu
