#pragma once

#include "sheet/sheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// The pieces of a word problem, whose text is its words and its numbers
// joined as they stand: every piece is joined to the one before it, so that
// the problem reads, shows and prints exactly as its text.

// Words written in UTF-8 (the drills' texts), with the readings of their
// kanji in ruby marks, as a piece that shows them without the marks.
Piece JoinedWords(std::string_view utf8);
// Words written with ruby marks as the window shows them, without the marks (UTF-8).
std::string WordsAsShown(std::string_view utf8);
// A number as shown ("7.85"), as a piece.
Piece JoinedNumber(std::u16string shown);

// A text whose words hold no digits, in pieces: each run of digits (with a
// decimal point between them) is a number, the rest words.
std::vector<Piece> WordsAndNumbers(std::string_view utf8);

// UTF-8 text as UTF-16 (the texts are the program's own: well formed).
std::u16string Utf16(std::string_view utf8);

} // namespace sansu
