#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sansu {

// Where a line of Japanese text may break, without any font: the rules
// alone, on the text's UTF-16 units. How wide the lines come out is the
// wrapping's business (text_wrap.h).

// Where a line may break between phrases, from the strongest boundary to the
// weakest: after a blank or a punctuation mark; also after a particle
// (の, は, を, ...) that is followed by kanji, katakana or a digit; also after
// any hiragana so followed ("百ます" and "応用問題").
enum class Boundary { Blank, Particle, Word };

// An ordinary blank, an ideographic space or a tab.
constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

// Characters a line must not begin with: closing marks, the long vowel mark,
// small kana and the slash of a score.
bool MustNotStartLine(char16_t c);

// Whether a line may break between text[i - 1] and text[i] (0 < i < size)
// at a phrase boundary of the given strength or a stronger one.
bool PhraseBreakBefore(std::u16string_view text, std::size_t i, Boundary weakest);

// The phrases of a paragraph, in order, broken wherever PhraseBreakBefore
// allows: together they are the whole paragraph. None for an empty one.
std::vector<std::u16string_view> Phrases(std::u16string_view paragraph, Boundary weakest);

} // namespace sansu
