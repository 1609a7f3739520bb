#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sansu {

// A counter written after a number ("本", "人", "cm"), as the table of
// counters knows it, and how much of the text it takes.
struct CounterAt {
    std::size_t length = 0;  // characters of the text it takes
    std::u16string_view name; // the counter as the table writes it
};

// The counter `text` begins with (blanks before it are passed over), if any.
// The longest written form wins: "時間" over "時", "cm" over "c".
std::optional<CounterAt> CounterAtStart(std::u16string_view text);

// A number and the counter after it as a pupil says them, in kana:
// 2 and 人 are ふたり, 3 and 本 さんぼん, 1 and L いちリットル, 10 and 分
// じゅっぷん. Nothing when `number` is not a number or `counter` not a
// counter of the table.
std::optional<std::u16string> CountedReading(std::u16string_view number, std::u16string_view counter);

// A day of the month as a date is said: ついたち, ふつか, ... とおか,
// じゅういちにち, はつか (1 to 31).
std::u16string DayOfMonthReading(int day);
// A date: 12がつ じゅうごにち, しがつ ついたち.
std::u16string DateReading(int month, int day);

} // namespace sansu
