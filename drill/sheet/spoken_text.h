#pragma once

#include "sheet/sheet.h"

#include <string>
#include <string_view>

namespace sansu {

// What a screen reader is told of a sheet, made from the sheet alone. What
// the program says is spoken in hiragana and ordinary digits.

// "もんだい" and the number, as the pupil's sheet numbers it (from 1): "もんだい3".
std::u16string ProblemTitle(int number);

// The word for a sign ("×" is "かける"); any other text as it is.
std::u16string SpokenSign(std::u16string_view text);

// One piece as it is said: a fraction the Japanese way ("５ぶんの３" for 3
// over 5), a whole number and a fraction as "２と ５ぶんの３" (the fraction
// alone while the whole part is empty), a box as "しかく", also where it
// stands as a fraction's numerator ("７ぶんのしかく").
std::u16string PieceReading(const Piece& piece);

// A problem read as one sentence: its pieces but the unsaid ones, a blank
// between them (none before a piece joined to the one before it). Words are
// read from their ruby marks; a number is read with the counter the words
// after it begin with ("3" and "本の" are "さんぼんの"), and otherwise as
// SpokenNumber gives it.
std::u16string ProblemSentence(const Problem& problem);

// A word problem as its one label shows it, with the ruby marks of its
// words: the pieces shown, in order, a blank between two unless the second
// is joined to the first. Without the marks it is the label's text.
std::u16string MarkedWords(const Problem& problem);

// The name of answer box `answer` of a problem: its title and the part it
// holds ("もんだい3 ぶんし").
std::u16string AnswerName(const Problem& problem, int answer);

// What a graded box says of itself: "せいかい", or "まちがい。 こたえは 12"
// ("こたえは なし" when Grade shows no answer there); nothing before Grade.
std::u16string MarkText(const Problem& problem, int answer);

// The description of answer box `answer`: its mark, then, on the problem's
// first graded box, the problem's sentence (`sentence`).
std::u16string AnswerDescription(const Problem& problem, int answer, std::u16string_view sentence);

// Whitespace as the toolkit counts it (blanks, tabs, line ends, the
// ideographic space and the other Unicode spaces).
bool IsSpace(char16_t c);
// Without whitespace at either end.
std::u16string Trimmed(std::u16string_view text);
// Trimmed, and every run of whitespace inside made one blank.
std::u16string Simplified(std::u16string_view text);

} // namespace sansu
