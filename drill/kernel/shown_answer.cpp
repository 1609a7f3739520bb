/*
 * Accepts a typed answer by two tests in turn: first as a Single, then against the displayed text
 * read back as a number.
 */
#include "kernel/shown_answer.h"

#include "kernel/compare.h"
#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <string>

namespace sansu {

bool EqualsSingleOrShown(float expected, double typed)
{
    if (EqualsSingle(expected, typed))
        return true;
    const std::string shown = FormatSingle(expected);
    // A non-finite value has no text, which would read as 0 and accept a typed 0.
    return !shown.empty() && typed == ReadNumber(std::u16string(shown.begin(), shown.end()));
}

} // namespace sansu
