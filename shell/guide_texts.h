#pragma once

#include <QRgb>
#include <span>

namespace sansu {

// One row of the guide page: a drill's short name in a coloured box and
// what it practises.
struct GuideRow {
    const char* name;        // UTF-8
    const char* description; // UTF-8, one line
    QRgb colour;             // the box colour of the drill's family
};

// The guide's heading line and its paragraph on how every drill works.
const char* GuideHeading();
const char* GuideParagraph();

// The fifteen drills in menu order.
std::span<const GuideRow> GuideRows();

} // namespace sansu
