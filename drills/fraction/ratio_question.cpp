/*
 * Makes a word question about the ratio of a part to a whole, with its expected answer. Values
 * come either from a random draw or from set(); both end in compose(), which picks the pair
 * belonging to the question's kind and rebuilds the pieces, the UTF-8 text and the answer
 * together. isCorrect() then compares a typed number with that answer.
 */
#include "fraction/ratio_question.h"

#include "kernel/compare.h"
#include "kernel/random_source.h"
#include "sheet/shown_text.h"

namespace sansu {
namespace {

// UTF-16 as UTF-8, for the question's text in UTF-8.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate pair is joined into one code point, and ++i skips its second half.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        auto unit = [&out](char32_t bits) { out += static_cast<char>(bits); };
        if (c < 0x80) {
            unit(c);
        } else if (c < 0x800) {
            unit(0xC0 | (c >> 6));
            unit(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+3042 becomes the three bytes E3 81 82.
            unit(0xE0 | (c >> 12));
            unit(0x80 | ((c >> 6) & 0x3F));
            unit(0x80 | (c & 0x3F));
        } else {
            unit(0xF0 | (c >> 18));
            unit(0x80 | ((c >> 12) & 0x3F));
            unit(0x80 | ((c >> 6) & 0x3F));
            unit(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

void RatioQuestion::draw(RandomSource& random)
{
    for (int j = 0; j < kPairs; ++j) {
        const int k = RandomInt(random, 9) + 1;
        whole_[j] = static_cast<float>((RandomInt(random, 9) + 1) * 10);
        // For a whole of 70 and k = 3 the part is 70 x 3 / 10 = 21.
        part_[j] = whole_[j] * static_cast<float>(k) / 10.0f; // whole in tens: always exact
    }
    // The kind, 1 to 4, is also the index of the pair asked about, so pair 0 is drawn but not used
    // by compose().
    kind_ = RandomInt(random, 4) + 1;
    compose();
}

void RatioQuestion::set(const std::array<float, kPairs>& wholes, const std::array<float, kPairs>& parts, int kind)
{
    whole_ = wholes;
    part_ = parts;
    kind_ = kind;
    compose();
}

// A ratio such as 0.3 has no exact binary value, and its float and double forms differ, so a plain
// == would refuse a right answer.
bool RatioQuestion::isCorrect(double typed) const { return EqualsSingle(expected_, typed); }

void RatioQuestion::compose()
{
    pieces_.clear();
    text_.clear();
    expected_ = 0.0f;
    // Checked before the kind is used as an index; another kind leaves the question empty with 0
    // expected.
    if (kind_ < 1 || kind_ > 4)
        return;
    const float w = whole_[kind_];
    const float h = part_[kind_];
    const Piece ws = Piece::number(ShownSingle(w));
    const Piece hs = Piece::number(ShownSingle(h));
    // A whole of 0 gives a ratio of 0 instead of a division by zero.
    const double ratio = w != 0.0f ? static_cast<double>(h) / static_cast<double>(w) : 0.0;
    switch (kind_) {
    case 1:
        pieces_ = {Piece::word(u"  あたりが "), hs, Piece::read(u" 枚《まい》　あります 、　ぜんぶ　で　"), ws,
                   Piece::read(u"　枚《まい》　あるとして　当《あ》たる　確率《かくりつ》をもとめなさい。　")};
        expected_ = static_cast<float>(ratio);
        break;
    case 2:
        pieces_ = {Piece::read(u"  今月《こんげつ》の　出費《しゅっぴ》 "), hs, Piece::read(u" 万円《まんえん》です、 先月《せんげつ》は　"), ws,
                   Piece::read(u" 万円《まんえん》　先月比《せんげつひ》　を　求《もと》めよ")};
        expected_ = static_cast<float>(ratio);
        break;
    case 3:
        pieces_ = {Piece::read(u"  定価《ていか》 "), ws, Piece::read(u" 円《えん》の商品《しょうひん》を　"), hs,
                   Piece::read(u"　円《えん》 ねさげして　うります　何《なん》パーセントオフになりますか　　")};
        // Kinds 3 and 4 ask for percent: 21 of 70 expects 30, where kinds 1 and 2 expect 0.3.
        expected_ = static_cast<float>(ratio * 100.0);
        break;
    default:
        pieces_ = {Piece::read(u"   定員《ていいん》  "), ws, Piece::read(u" 人《にん》の　のりものに  "), hs,
                   Piece::read(u"　にん　のせたばあい　じょうしゃりつ　何《なん》パーセントか　もとめなさい。")};
        expected_ = static_cast<float>(ratio * 100.0);
        break;
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i].joined = i > 0;
        text_ += utf8(pieces_[i].text);
    }
}

} // namespace sansu
