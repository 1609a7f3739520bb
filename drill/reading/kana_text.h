#pragma once

#include <string>
#include <string_view>

namespace sansu {

// What a voice or a braille display cannot be given as it is: a kanji (of
// the unified ideographs, with 々, 〆 and the small ヶ written in kanji
// words), or a full-width digit or Latin letter (which a Japanese voice
// passes over).
bool IsKanji(char16_t c);
bool IsFullWidthDigitOrLetter(char16_t c);
// Whether `text` holds any of them.
bool HoldsKanji(std::u16string_view text);
bool NeedsReading(std::u16string_view text);

// Full-width digits and Latin letters made ASCII ("６だん" is "6だん");
// everything else as it is.
std::u16string NarrowDigitsAndLetters(std::u16string_view text);

// Katakana made hiragana (the readings a dictionary gives are katakana);
// the long vowel mark and everything else as it is.
std::u16string Hiragana(std::u16string_view text);

// UTF-8 and back, for the readings written in tables of plain strings.
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace sansu
