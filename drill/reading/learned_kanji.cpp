#include "reading/learned_kanji.h"

#include "reading/kana_text.h"

#include <algorithm>

namespace sansu {

int LearnedInGrade(char16_t c)
{
    // Each grade's kanji are in code order.
    for (std::size_t g = 0; g < kLearnedKanji.size(); ++g)
        if (std::binary_search(kLearnedKanji[g].begin(), kLearnedKanji[g].end(), c))
            return static_cast<int>(g) + 1;
    return 0;
}

bool AllKanjiLearned(std::u16string_view text)
{
    // 々 repeats the kanji before it, and ヶ is the kana か written small.
    return std::all_of(text.begin(), text.end(), [](char16_t c) {
        return !IsKanji(c) || c == u'々' || c == u'ヶ' || c == u'ヵ' || LearnedInGrade(c) > 0;
    });
}

} // namespace sansu
