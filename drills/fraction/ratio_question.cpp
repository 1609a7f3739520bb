/*
 * Poses one ratio or percentage question and checks the typed answer. Both draw and set fill the
 * pairs and the kind, then call compose, which rebuilds text and expected answer together. The
 * kind serves as the index of the pair and as the choice of wording.
 */
#include "fraction/ratio_question.h"

#include "kernel/compare.h"
#include "kernel/format_number.h"
#include "kernel/random_source.h"

namespace sansu {

void RatioQuestion::draw(RandomSource& random)
{
    for (int j = 0; j < kPairs; ++j) {
        const int k = RandomInt(random, 9) + 1;
        whole_[j] = static_cast<float>((RandomInt(random, 9) + 1) * 10);
        // For whole 40 and k = 3 the part is 12, so the expected answer is 0.3 for kinds 1 and 2,
        // or 30 for kinds 3 and 4.
        part_[j] = whole_[j] * static_cast<float>(k) / 10.0f; // whole in tens: always exact
    }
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

bool RatioQuestion::isCorrect(double typed) const { return EqualsSingle(expected_, typed); }

void RatioQuestion::compose()
{
    // Keeps the kind inside the arrays before it is used as an index.
    if (kind_ < 1 || kind_ > 4) {
        text_.clear();
        expected_ = 0.0f;
        return;
    }
    const float w = whole_[kind_];
    const float h = part_[kind_];
    const std::string ws = FormatSingle(w);
    const std::string hs = FormatSingle(h);
    // A whole of 0, possible through set, gives ratio 0 instead of a division by zero.
    const double ratio = w != 0.0f ? static_cast<double>(h) / static_cast<double>(w) : 0.0;
    switch (kind_) {
    case 1:
        text_ = "  あたりが " + hs + " 枚　あります 、　ぜんぶ　で　" + ws + "　枚　あるとして　当たる　確率をもとめなさい。　";
        expected_ = static_cast<float>(ratio);
        break;
    case 2:
        text_ = "  今月の　出費 " + hs + " 万円です、 先月は　" + ws + " 万円　先月比　を　求めよ";
        expected_ = static_cast<float>(ratio);
        break;
    case 3:
        text_ = "  定価 " + ws + " 円の商品を　" + hs + "　円 ねさげして　うります　何パーセントオフになりますか　　";
        expected_ = static_cast<float>(ratio * 100.0);
        break;
    default:
        text_ = "   定員  " + ws + " 人の　のりものに  " + hs + "　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。";
        expected_ = static_cast<float>(ratio * 100.0);
        break;
    }
}

} // namespace sansu
