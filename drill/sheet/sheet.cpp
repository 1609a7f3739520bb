/*
 * Counts a sheet's answer boxes and looks up typed texts by box number, a list too short reading
 * as empty.
 */
#include "sheet/sheet.h"

namespace sansu {

int Sheet::answerCount() const
{
    int n = 0;
    for (const Problem& p : problems)
        n += static_cast<int>(p.answers.size());
    return n;
}

std::u16string TypedAt(const std::vector<std::u16string>& typed, std::size_t k)
{
    return k < typed.size() ? typed[k] : std::u16string();
}

} // namespace sansu
