#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// A text with its reading, written with the ruby marks of Japanese e-texts
// (青空文庫): a reading in 《》 follows the run of kanji it belongs to
// ("公倍数《こうばいすう》の 計算《けいさん》"), and ｜ opens a base that is not
// kanji alone ("｜５／50《50ぶんの5》", "｜６年生《ろくねんせい》"). Everything
// else reads as it is written. One such text stands beside each text the
// program shows with kanji in it: the window shows the text, a screen
// reader is given its reading, and ふりがな are drawn from it.
struct RubySpan {
    std::u16string base;    // as shown
    std::u16string reading; // as said; empty where the base reads as written
};

// The spans of a marked text, in order. A 《 with no base before it, an
// unclosed 《 or ｜, and an empty reading are kept as written text, so that
// a test finds them where the shown text differs from the window's.
std::vector<RubySpan> RubySpans(std::u16string_view marked);

// The text as the window shows it: every base, without the marks.
std::u16string ShownText(std::u16string_view marked);

// The text as a screen reader is given it: every reading in place of its
// base, full-width digits and letters made ASCII.
std::u16string SpokenText(std::u16string_view marked);

// The marked text without the first `count` characters of its shown text
// (a counter read with the number before it); nothing when they end inside
// a base that has a reading.
std::optional<std::u16string> WithoutShownStart(std::u16string_view marked, std::size_t count);
// The same at the end: without the last `count` characters of its shown text.
std::optional<std::u16string> WithoutShownEnd(std::u16string_view marked, std::size_t count);

} // namespace sansu
