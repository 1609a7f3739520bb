#pragma once

#include <string_view>

namespace sansu {

// How a drill's sheet is laid out on paper.
enum class WorksheetLayout {
    Rows,          // the sheet's sections, each its rows of problems
    Chains,        // an elevator's columns of steps, each worked on the answer above
    HundredSquare, // the 10 x 10 grid with its column and row numbers
};

// Which problems a sheet drawn for a page poses.
enum class PageDraw {
    Start,        // those Start draws
    EveryQuestion, // all of a run asked one question at a time (the story)
    OnePerRow,    // on a board that poses a box at a time, one box of each row
};

// What the sheet alone does not say about how a drill looks on paper: the
// window's own signs and groupings that are not pieces of its problems.
struct WorksheetHints {
    WorksheetLayout layout = WorksheetLayout::Rows;
    PageDraw draw = PageDraw::Start;
    // The given numbers or fractions stand in parentheses when there are
    // two or more of them, as the window draws them ("( 15  18 )").
    bool givenInParentheses = false;
    // The answers that stand after a problem's pieces follow "＝" even
    // without a sign among the pieces (a fraction to reduce).
    bool equalsBeforeAnswers = false;
    // The answers after the pieces stand in parentheses too (the common
    // denominators' two fractions).
    bool answersInParentheses = false;
    // Each problem is named by its title rather than its number on the page
    // (the board's boxes, "3ぎょう 5れつ"), and they stand one to a row.
    bool titled = false;
    // The board's rows and columns (a board of 10 x 10 problems).
    int boardSize = 10;
};

// The hints of the drill with that window name; a drill without any is laid
// out in rows.
const WorksheetHints& WorksheetHintsFor(std::u16string_view form);

} // namespace sansu
