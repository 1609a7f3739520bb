/*
 * Tests UTF-16 text for characters that need a reading, and converts it between forms. The two
 * single-character tests also serve the whole-text tests, and NarrowDigitsAndLetters uses one of
 * them to pick what it changes. No state is kept, and each conversion returns a new string.
 */
#include "reading/kana_text.h"

namespace sansu {

bool IsKanji(char16_t c)
{
    // D840 to D8BF are the high halves of U+20000 to U+3FFFF. A low half alone gives false, so a
    // pair counts through its first unit.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
        || c == u'々' || c == u'〆' || c == u'ヶ' || c == u'ヵ'
        // Outside the basic plane every ideograph is a pair of surrogates.
        || (c >= 0xD840 && c <= 0xD8BF);
}

bool IsFullWidthDigitOrLetter(char16_t c)
{
    return (c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ') || (c >= u'ａ' && c <= u'ｚ');
}

bool HoldsKanji(std::u16string_view text)
{
    for (char16_t c : text)
        if (IsKanji(c))
            return true;
    return false;
}

bool NeedsReading(std::u16string_view text)
{
    for (char16_t c : text)
        if (IsKanji(c) || IsFullWidthDigitOrLetter(c))
            return true;
    return false;
}

std::u16string NarrowDigitsAndLetters(std::u16string_view text)
{
    std::u16string out(text);
    // Full-width digits and letters stand at one fixed distance from ASCII, so the offset between
    // the zeros serves letters too: Ａ (FF21) less FEE0 is A (41).
    for (char16_t& c : out)
        if (IsFullWidthDigitOrLetter(c))
            c = static_cast<char16_t>(c - u'０' + u'0');
    return out;
}

std::u16string Hiragana(std::u16string_view text)
{
    std::u16string out(text);
    // The kana blocks run in the same order, hexadecimal 60 apart: カ (30AB) becomes か (304B). ヵ
    // and ヶ stay, so IsKanji still finds them afterwards.
    for (char16_t& c : out)
        if (c >= u'ァ' && c <= u'ヶ' && c != u'ヵ' && c != u'ヶ')
            c = static_cast<char16_t>(c - (u'ァ' - u'ぁ'));
    return out;
}

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        int more = 0;
        // The lead byte gives the top bits and how many bytes follow: か is E3 81 8B, so 3, 1 and
        // 0B join to 304B.
        if (b >= 0xF0)
            c = b & 0x07, more = 3;
        else if (b >= 0xE0)
            c = b & 0x0F, more = 2;
        else if (b >= 0xC0)
            c = b & 0x1F, more = 1;
        ++i;
        for (; more > 0 && i < text.size(); --more, ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (c >= 0x10000) {
            // Less 10000, twenty bits are left, ten for each half: U+20000 becomes D840 DC00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace sansu
