#pragma once

#include "printer/worksheet/worksheet_ink.h"

namespace sansu {

// The sizes a worksheet is drawn with, in points. Numbers are large enough to
// read at arm's length and to write beside; no text is smaller than 12
// points; a box is wide and high enough for a pencil's digits.
struct Look {
    Type number{Face::Gothic, 16, false};
    Type sign{Face::Gothic, 16, false};
    Type words{Face::Gothic, 14, false};
    Type heading{Face::Gothic, 14, true};
    Type index{Face::Gothic, 13, false};      // "(3)" before each problem
    Type correction{Face::Gothic, 14, true};  // red, beside a box
    double boxHeight = 26;   // 9 mm
    double boxWidth = 40;    // 14 mm at the least
    double boxPadding = 6;   // on each side of the widest text a box holds
    double gap = 5;          // between the things of a line
    double fractionGap = 2;  // between a fraction's bar and its parts
    double rowGap = 16;      // between rows of problems
    double sectionGap = 12;  // before a section's heading
    double lineGap = 6;      // between the lines of a paragraph
    double weight = 0.8;     // boxes' and bars' lines
};

// The looks a page tries, roomiest first, until its problems fit.
inline Look AiryLook()
{
    Look look;
    look.number.points = 18;
    look.sign.points = 18;
    look.words.points = 15;
    look.correction.points = 15;
    look.boxHeight = 30;
    look.boxWidth = 46;
    look.rowGap = 24;
    look.sectionGap = 16;
    return look;
}
inline Look RoomyLook() { return {}; }
inline Look SnugLook()
{
    Look look;
    look.rowGap = 10;
    look.sectionGap = 8;
    look.lineGap = 4;
    return look;
}
inline Look TightLook()
{
    Look look = SnugLook();
    look.number.points = 14;
    look.sign.points = 14;
    look.words.points = 13;
    look.heading.points = 13;
    look.correction.points = 13;
    look.boxHeight = 24;
    look.boxWidth = 36;
    look.rowGap = 6;
    look.sectionGap = 5;
    look.lineGap = 2;
    return look;
}

} // namespace sansu
