#include "sheet/sheet.h"

namespace sansu {

int Sheet::answerCount() const
{
    int n = 0;
    for (const Problem& p : problems)
        n += static_cast<int>(p.answers.size());
    return n;
}

} // namespace sansu
