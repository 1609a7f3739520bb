#include "ratio_geometry/geometry_templates.h"

#include "kernel/format_number.h"
#include "ratio_geometry/word_pieces.h"
#include "sheet/shown_text.h"

#include <algorithm>
#include <array>

namespace sansu {
namespace {

constexpr Dim A = Dim::A;
constexpr Dim B = Dim::B;
constexpr Dim C = Dim::C;

// The ring's area with pi taken as 3: the larger radius L and the smaller S,
// whichever of A and B each is.
Exact ring(const Exact& a, const Exact& b)
{
    const Exact& l = std::max(a, b);
    const Exact& s = std::min(a, b);
    return 3 * l * l - 3 * s * s;
}

// Per template: its row, its text, its answer. For the cylinder (6 to 9) A
// is the diameter and B the height; for the ring (15, 16) A and B are the
// two radii.
const std::array<GeometryTemplate, 17> kTemplates{{
    // 0
    {.row = 0, .text = {" 図形－１の直方体の体積をもとめなさい。    Ａ=", A, "、 Ｂ=", B, "、 C = ", C, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b * c; }},
    // 1
    {.row = 1, .text = {" 図形－１の 底面積をもとめなさい。    Ａ = ", A, " 、Ｂ = ", B, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return a * b; }},
    // 2
    {.row = 2, .text = {" 図形－１の 底辺の全長さ(U) を もとめなさい。    Ａ = ", A, "、 Ｂ = ", B, " とします。  ヒント  U = 2 x(A + B) "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 2 * (a + b); }},
    // 3
    {.row = 3, .text = {" 図形－１の 側面積(AS) を もとめなさい。    Ａ = ", A, " 、Ｂ = ", B, "、  C = ", C, "とします。  ヒント ! : 側面積  = 底の周長さ X 高さ "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return 2 * (a + b) * c; }},
    // 4
    {.row = 4, .text = {" 図形－１の 直方体の 面の数は いくつ　？　"},
     .answer = [](const Exact&, const Exact&, const Exact&) -> Exact { return 6; }},
    // 5
    {.row = 0, .text = {" 図形－１の直方体の重量をもとめなさい。 材質：鉄  比重 7.85  Ａ = ", A, " 、Ｂ =  ", B, "、 C = ", C, " とします。ヒント！: 直方体の重量 = 直方体の体積ｘ比重 "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b * c * ExactDecimal("7.85"); }},
    // 6
    {.row = 1, .text = {" 図形－2の 底面積をもとめなさい。円周率 = 3 として  (本当は 3.14****),  Ｄ = ", A, " とします。   ヒント！: 円の面積 = 円周率 ｘ 半径 ｘ 半径   "},
     .answer = [](const Exact& a, const Exact&, const Exact&) -> Exact { return 3 * a * a / 4; }},
    // 7
    {.row = 2, .text = {" 図形－２の 円柱の底面の 周長(U) を もとめなさい。    Ｄ = ", A, " とします。     ヒント : 円周長さ = ２ ｘ 円周率 ｘ 半径 = 円周率 x 直径  "},
     .answer = [](const Exact& a, const Exact&, const Exact&) -> Exact { return 3 * a; }},
    // 8
    {.row = 3, .text = {" 図形－2 円柱の 体積 を もとめなさい。    Ｄ = ", A, " 、Ｈ = ", B, "とします。     ヒント ! :円の体積 = 円の面積 ｘ高さ  "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 3 * a * a / 4 * b; }},
    // 9
    {.row = 4, .text = {" 図形－2  円柱 の 側面積を もとめなさい。Ｄ = ", A, " 、Ｈ = ", B, "とします。          ヒント ! :円の側面積 =円周長さ  ｘ高さ 　"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 3 * a * b; }},
    // 10
    {.row = 1, .text = {" 図形－3 の 三角柱の体積をもとめなさい。 底辺 = ", A, " 、高さ = ", B, "、Ｈ = ", C, " とします。ヒント ! :三角柱の体積 = 底面積ｘ高さ  "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b / 2 * c; }},
    // 11
    {.row = 2, .text = {" 図形－３の 三角柱の底面積をもとめなさい。 底辺 =", A, " 、高さ = ", B, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return a * b / 2; }},
    // 12
    {.row = 3, .text = {" 図形－3の三角柱の容器に 全高さの 3/4 まで 水をいれました 水の容積を もとめなさい。底辺 = ", A, " 、高さ = ", B, " 、Ｈ = ", C, " とします。  ヒント！ ：容積 = 底面積ｘ高さｘ  3 / 4  "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return ExactDecimal("0.75") * c * (a * b) / 2; }},
    // 13
    {.row = 4, .text = {" 図形-4 台形の 面積を もとめなさい。長辺 = ", A, " 、短辺 = ", B, " 、高さ = ", C, "とします。  ヒント ! :  台形の面積  = （短辺＋長辺)÷2  X 高さ "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return (a + b) / 2 * c; }},
    // 14
    {.row = 0, .text = {" 図形－４の 台形の 底面をもつ   四角柱の 面の数は いくつ　？　"},
     .answer = [](const Exact&, const Exact&, const Exact&) -> Exact { return 6; }},
    // 15
    {.row = 1, .text = {" 図形-5 ドーナツ型 の 面積を もとめなさい。   円の半径 を それぞれ ", A, " 、 ", B, "とします。  ヒント ! :  ドーナツ型の面積  = 大きい円の面積 － 小さい円の面積  "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return ring(a, b); }},
    // 16
    {.row = 2, .text = {" 図形-5 ドーナツ型 の 底面をもつ、 高さ = ", C, "体積を もとめなさい。   円の半径 を それぞれ  ", A, " 、  ", B, "とします。ヒント ! :  ドーナツ型 円柱の体積  = 底面の面積 ｘ 高さ　"},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return ring(a, b) * c; }},
}};

} // namespace

std::span<const GeometryTemplate> GeometryTemplates() { return kTemplates; }

namespace {

float dimension(Dim d, float a, float b, float c) { return d == Dim::A ? a : d == Dim::B ? b : c; }

} // namespace

std::string GeometryQuestionText(const GeometryTemplate& t, float a, float b, float c)
{
    std::string text;
    for (const TextPiece& piece : t.text) {
        if (const auto* words = std::get_if<std::string_view>(&piece))
            text += *words;
        else
            text += FormatSingle(dimension(std::get<Dim>(piece), a, b, c));
    }
    return text;
}

std::vector<Piece> GeometryQuestionPieces(const GeometryTemplate& t, float a, float b, float c)
{
    std::vector<Piece> pieces;
    for (const TextPiece& piece : t.text) {
        if (const auto* words = std::get_if<std::string_view>(&piece))
            pieces.push_back(JoinedWords(*words));
        else
            pieces.push_back(JoinedNumber(ShownSingle(dimension(std::get<Dim>(piece), a, b, c))));
    }
    return pieces;
}

} // namespace sansu
