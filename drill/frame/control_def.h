#pragma once

#include "frame/fonts.h"

#include <QColor>
#include <QString>
#include <optional>

namespace sansu {

// The program's colours, as RGB.
namespace rgb {
inline constexpr QRgb black = 0x000000;
inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb red = 0xFF0000;
inline constexpr QRgb blue = 0x0000FF;
inline constexpr QRgb darkBlue = 0x0000C0;
inline constexpr QRgb magenta = 0xFF00FF;
inline constexpr QRgb lightGreen = 0xC0FFC0; // drill window background
inline constexpr QRgb lightBlue = 0xC0C0FF;  // frame buttons, level frame
inline constexpr QRgb salmon = 0xFF8080;     // time caption, score box
inline constexpr QRgb pinkViolet = 0xFF80FF; // menu buttons
inline constexpr QRgb pink = 0xFFC0C0;
inline constexpr QRgb lightPink = 0xFFC0FF;
inline constexpr QRgb orange = 0xFFC080;
} // namespace rgb

enum class Kind {
    Label,   // static text; transparent unless it has a background
    Answer,  // a box the pupil types into
    Field,   // a text box the pupil fills in but the program never grades (date, name); no border unless asked
    Given,   // a given term shown in an editable box: a click edits it, Tab and Enter pass it by;
             // a screen reader is told it is read-only text
    Button,  // flat coloured push button
    Frame,   // captioned group
    Option,  // option button, inside the Frame named by `parent`
    Picture, // `text` is the resource path; the picture is stretched to the box
    Line,    // a filled bar in the text colour: a rule line or a fraction bar
    Shape,   // an unfilled rounded rectangle in the text colour
};

struct FontDef {
    Face face = Face::Gothic;
    double points = 9.0;
    bool bold = true;
};

struct Style {
    FontDef font{};
    std::optional<QRgb> fg{};
    std::optional<QRgb> bg{};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
    bool autoSize = false; // a label that sizes itself to its text
};

// One control of a window: its design name (also its Qt object name), its
// kind, its place and size in twips, its initial text and its look.
struct ControlDef {
    QString name;
    Kind kind = Kind::Label;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QString text{};
    Style style{};
    QString parent{}; // for an Option: the name of its Frame
    // What a screen reader calls the control, where its text does not say it
    // (an empty box, a button whose caption is the same in every row, a text
    // with kanji): kana, or the text with its reading in ruby marks
    // ("倍数《ばいすう》、約数《やくすう》", reading/ruby_text.h), from which ふりがな
    // are drawn too.
    QString spoken{};
    // What a screen reader says about the control after its name (kana, or
    // ruby marks).
    QString spokenDetail{};
};

// "Text1" and 3 give "Text1(3)", the name of one element of a control array.
inline QString ArrayName(const QString& base, int index)
{
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace sansu
