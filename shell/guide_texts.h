#pragma once

#include <QRgb>
#include <span>

namespace sansu {

// One row of the guide page: a drill's short name in a coloured box and
// what it practises. Every text of the guide is UTF-8 with the readings of
// its kanji and signs in ruby marks (reading/ruby_text.h).
struct GuideRow {
    const char* name;
    const char* description; // one line
    QRgb colour;             // the box colour of the drill's family
    const char* spokenDetail = nullptr; // what a screen reader is told after the description, if anything
};

// The guide's heading line and its paragraph on how every drill works.
const char* GuideHeading();
const char* GuideParagraph();

// The fifteen drills in menu order.
std::span<const GuideRow> GuideRows();

} // namespace sansu
