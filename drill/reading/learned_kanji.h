#pragma once

#include <array>
#include <string_view>

namespace sansu {

// The 1,026 kanji a pupil learns in grades 1 to 6, under their grades
// (learned_kanji_list.cpp, written by tools/learned_kanji.py from KANJIDIC2).
extern const std::array<std::u16string_view, 6> kLearnedKanji;

// The grade in which a pupil learns kanji `c` (1 to 6), or 0 for one not
// learned by the end of the sixth (and for any character that is no kanji).
int LearnedInGrade(char16_t c);

// Whether a sixth grader has learned every kanji of `text`.
bool AllKanjiLearned(std::u16string_view text);

} // namespace sansu
