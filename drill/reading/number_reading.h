#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// A number as a pupil says it, in hiragana: "365" is さんびゃくろくじゅうご,
// "3.14" さんてんいちよん (the digits after the point one by one), "-2" マイナスに.
// The words are kept apart so that a counter after the number can change
// the last of them (いち and ほん make いっぽん).
struct NumberWords {
    bool negative = false;
    std::vector<std::u16string> whole; // "さん", "びゃく", "ろく", "じゅう", "ご"; "れい" for 0
    std::vector<std::u16string> fraction; // the digits after the point, "いち", "よん"
};

// The words of a number written with digits (ASCII or full-width), an
// optional minus and at most one point; nothing for any other text.
std::optional<NumberWords> ReadNumberWords(std::u16string_view digits);

// The words joined: さんびゃくろくじゅうご.
std::u16string JoinedWords(const NumberWords& words);

// A number alone (not before a counter) as a screen reader is given it:
// a whole number of up to four digits stays in ASCII digits, which every
// voice reads; a larger one, a decimal and a negative number in kana, since
// Debian's voice reads 10000 as じゅうせん and passes over a point and a minus.
// Any other text as it is.
std::u16string SpokenNumber(std::u16string_view shown);

} // namespace sansu
