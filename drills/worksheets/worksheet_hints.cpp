/*
 * Looks up by form name how a drill's worksheet differs from the default layout, in a small fixed
 * table.
 */
#include "printer/worksheet/worksheet_hints.h"

namespace sansu {
namespace {

struct Hinted {
    std::u16string_view form;
    WorksheetHints hints;
};

// Only what the drills' sheets leave to the window is here.
const Hinted kHinted[] = {
    {u"Form3", {.givenInParentheses = true}},
    {u"Form4", {.equalsBeforeAnswers = true}},
    {u"Form5", {.givenInParentheses = true, .equalsBeforeAnswers = true, .answersInParentheses = true}},
    {u"Form13", {.draw = PageDraw::EveryQuestion}},
    {u"Form14", {.layout = WorksheetLayout::Chains}},
    {u"Form15", {.layout = WorksheetLayout::HundredSquare}},
    {u"Form16", {.draw = PageDraw::OnePerRow, .titled = true}},
    {u"Form17", {.layout = WorksheetLayout::Chains}},
};

} // namespace

const WorksheetHints& WorksheetHintsFor(std::u16string_view form)
{
    // The first match wins, so a form needs a single row holding all its hints.
    for (const Hinted& h : kHinted)
        if (h.form == form)
            return h.hints;
    // Unlisted forms share one default object; being static, it outlives the call, as the table
    // does, so the returned reference stays valid.
    static const WorksheetHints kRows;
    return kRows;
}

} // namespace sansu
