/*
 * Turns UTF-8 drill texts into UTF-16 and into sheet pieces. WordsAndNumbers cuts a text into runs
 * and hands each to JoinedNumber or JoinedWords, which build the piece and mark it joined. The
 * cuts drop no byte, so the runs in order make up the whole text.
 */
#include "ratio_geometry/word_pieces.h"

#include "reading/kana_text.h"

#include <utility>

namespace sansu {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::u16string Utf16(std::string_view utf8)
{
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 when one, two or three bytes
        // follow.
        auto c = static_cast<char32_t>(extra == 0 ? lead : lead & (0x3F >> extra));
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            c = static_cast<char32_t>((c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu));
        i += static_cast<std::size_t>(extra) + 1;
        if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            // The 20 bits left are split ten and ten over a surrogate pair.
            c -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (c >> 10));
            text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return text;
}

Piece JoinedWords(std::string_view utf8)
{
    Piece piece = Piece::read(Utf16(utf8));
    piece.joined = true;
    return piece;
}

std::string WordsAsShown(std::string_view utf8) { return ToUtf8(ShownText(Utf16(utf8))); }

Piece JoinedNumber(std::u16string shown)
{
    Piece piece = Piece::number(std::move(shown));
    piece.joined = true;
    return piece;
}

std::vector<Piece> WordsAndNumbers(std::string_view utf8)
{
    // A point belongs to a number only with a digit after it ("0.5", not the "15." of "15.　").
    auto inNumber = [&utf8](std::size_t at) {
        return isDigit(utf8[at]) || (utf8[at] == '.' && at + 1 < utf8.size() && isDigit(utf8[at + 1]));
    };
    std::vector<Piece> pieces;
    std::size_t from = 0;
    while (from < utf8.size()) {
        const bool number = isDigit(utf8[from]);
        std::size_t to = from;
        // The byte at `from` fits its own run, so every turn advances. Bytes of kana and kanji are
        // never ASCII digits, so no character is split.
        while (to < utf8.size() && (number ? inNumber(to) : !isDigit(utf8[to])))
            ++to;
        const std::string_view run = utf8.substr(from, to - from);
        pieces.push_back(number ? JoinedNumber(Utf16(run)) : JoinedWords(run));
        from = to;
    }
    return pieces;
}

} // namespace sansu
