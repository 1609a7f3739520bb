#pragma once

#include "printer/worksheet/worksheet_look.h"

#include <QString>
#include <vector>

namespace sansu {

// One slot of a thing on a line: a text, or a box with what it holds.
struct Cell {
    bool box = false;
    QString text{};   // what it shows (in a box: what was typed, or the key's answer)
    QString room{};   // a box: the widest text it must have room for
    Type type{};
    InkColour colour = InkColour::Black;
    bool empty() const { return !box && text.isEmpty(); }
};

// One thing on a line of a problem, measured: a text (a number, a sign,
// words), a box, a fraction (its parts texts or boxes) or a mixed number,
// or a parenthesis as tall as the line.
struct Atom {
    enum class Kind { Cells, Open, Close };
    Kind kind = Kind::Cells;
    Cell whole{};       // the text or box; a mixed number's whole part
    Cell numerator{};   // a fraction's parts, when it is one
    Cell denominator{};
    bool fraction = false;
    bool joined = false;    // no gap before it
    double space = 0;       // more room before it than the gap
    bool breakable = false; // words a paragraph may break between their letters

    // Measured: its width and how far it reaches above and below the line's axis
    // (where a fraction's bar stands, the middle of a number).
    double width = 0;
    double above = 0;
    double below = 0;
};

Atom TextAtom(const QString& text, const Type& type, InkColour colour = InkColour::Black);
Atom BoxAtom(const QString& shown, const QString& room, const Type& type);

// A line of atoms, measured, with the room it needs above and below its axis.
struct Line {
    std::vector<Atom> atoms;
    double width = 0;
    double above = 0;
    double below = 0;
    double height() const { return above + below; }
};

// Measures the atoms and the line (a parenthesis takes the height of what it encloses).
Line MeasureLine(std::vector<Atom> atoms, const WorksheetInk& ink, const Look& look);

// The atoms flowed into lines no wider than `width`: words are broken between
// their letters (never before a closing mark), other atoms are kept whole.
std::vector<Line> FlowLines(const std::vector<Atom>& atoms, double width, const WorksheetInk& ink, const Look& look);

// Draws the line with its left end at x and its axis at `axis`; runs of
// letters of one look are drawn as one text.
void DrawLine(const Line& line, double x, double axis, WorksheetInk& ink, const Look& look);

// Words as a page shows them: blanks run together, none at either end.
QString Tidied(const QString& words);

} // namespace sansu
