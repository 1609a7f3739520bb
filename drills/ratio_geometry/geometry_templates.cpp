/*
 * Holds the geometry questions as a fixed table, where an entry ties a question row to the pieces
 * of its wording and to a formula over A, B and C. GeometryModel picks an entry by index and
 * passes it, with the numbers drawn for that index, to the two builders at the end, which walk the
 * same pieces to give a plain string and a list of sheet pieces. The formula runs apart from them
 * on Exact values, so a diameter of 5 gives 3 * 5 * 5 / 4 = 18.75 with nothing cut off by the
 * division.
 */
#include "ratio_geometry/geometry_templates.h"

#include "kernel/format_number.h"
#include "ratio_geometry/word_pieces.h"
#include "sheet/shown_text.h"

#include <algorithm>
#include <array>

namespace sansu {
namespace {

// Short names that let a table entry list its numbers between its words. In the braces a literal
// becomes the string_view alternative of TextPiece and A, B or C the Dim alternative; the views
// stay valid because string literals live as long as the program.
constexpr Dim A = Dim::A;
constexpr Dim B = Dim::B;
constexpr Dim C = Dim::C;

// The ring's area with pi taken as 3: the larger radius L and the smaller S,
// whichever of A and B each is.
Exact ring(const Exact& a, const Exact& b)
{
    // Both references point at the caller's arguments, so nothing is copied. The radii are drawn
    // independently and either may be the larger; sorting them here keeps the area from going
    // negative.
    const Exact& l = std::max(a, b);
    const Exact& s = std::min(a, b);
    // Radii 2 and 5 in either order give 3 * 25 - 3 * 4 = 63, and equal radii give 0.
    return 3 * l * l - 3 * s * s;
}

// Per template: its row, its text, its answer. For the cylinder (6 to 9) A
// is the diameter and B the height; for the ring (15, 16) A and B are the
// two radii.
const std::array<GeometryTemplate, 17> kTemplates{{
    // 0
    {.row = 0, .text = {" 図形《ずけい》－１の直方体《ちょくほうたい》の体積《たいせき》をもとめなさい。    ｜Ａ=《A イコール 》", A, "、 ｜Ｂ=《B イコール 》", B, "、 ｜C =《C イコール》 ", C, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b * c; }},
    // 1
    {.row = 1, .text = {" 図形《ずけい》－１の 底面積《ていめんせき》をもとめなさい。    ｜Ａ =《A イコール》 ", A, " 、｜Ｂ =《B イコール》 ", B, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return a * b; }},
    // 2
    {.row = 2, .text = {" 図形《ずけい》－１の 底辺《ていへん》の全長《ぜんなが》さ(U) を もとめなさい。    ｜Ａ =《A イコール》 ", A, "、 ｜Ｂ =《B イコール》 ", B, " とします。  ヒント  ｜U = 2 x(A + B)《U イコール 2 かける (A たす B)》 "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 2 * (a + b); }},
    // 3
    {.row = 3, .text = {" 図形《ずけい》－１の 側面積《そくめんせき》(AS) を もとめなさい。    ｜Ａ =《A イコール》 ", A, " 、｜Ｂ =《B イコール》 ", B, "、  ｜C =《C イコール》 ", C, "とします。  ヒント ! : 側面積《そくめんせき》  ｜=《イコール》 底《そこ》の周長《しゅうなが》さ ｜X《かける》 高《たか》さ "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return 2 * (a + b) * c; }},
    // 4
    {.row = 4, .text = {" 図形《ずけい》－１の 直方体《ちょくほうたい》の 面《めん》の数《かず》は いくつ　？　"},
     .answer = [](const Exact&, const Exact&, const Exact&) -> Exact { return 6; }},
    // 5
    {.row = 0, .text = {" 図形《ずけい》－１の直方体《ちょくほうたい》の重量《じゅうりょう》をもとめなさい。 材質《ざいしつ》：鉄《てつ》  比重《ひじゅう》 ｜7.85《ななてんはちご》  ｜Ａ =《A イコール》 ", A, " 、｜Ｂ =《B イコール》  ", B, "、 ｜C =《C イコール》 ", C, " とします。ヒント！: 直方体《ちょくほうたい》の重量《じゅうりょう》 ｜=《イコール》 直方体《ちょくほうたい》の体積《たいせき》｜ｘ《 かける 》比重《ひじゅう》 "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b * c * ExactDecimal("7.85"); }},
    // 6
    {.row = 1, .text = {" 図形《ずけい》－2の 底面積《ていめんせき》をもとめなさい。円周率《えんしゅうりつ》 ｜= 3《イコール 3》 として  (本当《ほんとう》は ｜3.14****《さんてんいちよん…》),  ｜Ｄ =《D イコール》 ", A, " とします。   ヒント！: 円《えん》の面積《めんせき》 ｜=《イコール》 円周率《えんしゅうりつ》 ｜ｘ《かける》 半径《はんけい》 ｜ｘ《かける》 半径《はんけい》   "},
     .answer = [](const Exact& a, const Exact&, const Exact&) -> Exact { return 3 * a * a / 4; }},
    // 7
    {.row = 2, .text = {" 図形《ずけい》－２の 円柱《えんちゅう》の底面《ていめん》の 周長《しゅうちょう》(U) を もとめなさい。    ｜Ｄ =《D イコール》 ", A, " とします。     ヒント : 円周《えんしゅう》長《なが》さ ｜= ２ ｘ《イコール 2 かける》 円周率《えんしゅうりつ》 ｜ｘ《かける》 半径《はんけい》 ｜=《イコール》 円周率《えんしゅうりつ》 ｜x《かける》 直径《ちょっけい》  "},
     .answer = [](const Exact& a, const Exact&, const Exact&) -> Exact { return 3 * a; },
     .piRule = true},
    // 8
    {.row = 3, .text = {" 図形《ずけい》－2 円柱《えんちゅう》の 体積《たいせき》 を もとめなさい。    ｜Ｄ =《D イコール》 ", A, " 、｜Ｈ =《H イコール》 ", B, "とします。     ヒント ! :円《えん》の体積《たいせき》 ｜=《イコール》 円《えん》の面積《めんせき》 ｜ｘ《かける 》高《たか》さ  "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 3 * a * a / 4 * b; },
     .piRule = true},
    // 9
    {.row = 4, .text = {" 図形《ずけい》－2  円柱《えんちゅう》 の 側面積《そくめんせき》を もとめなさい。｜Ｄ =《D イコール》 ", A, " 、｜Ｈ =《H イコール》 ", B, "とします。          ヒント ! :円《えん》の側面積《そくめんせき》 ｜=《イコール 》円周《えんしゅう》長《なが》さ  ｜ｘ《かける 》高《たか》さ 　"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return 3 * a * b; },
     .piRule = true},
    // 10
    {.row = 1, .text = {" 図形《ずけい》－3 の 三角柱《さんかくちゅう》の体積《たいせき》をもとめなさい。 底辺《ていへん》 ｜=《イコール》 ", A, " 、高《たか》さ ｜=《イコール》 ", B, "、｜Ｈ =《H イコール》 ", C, " とします。ヒント ! :三角柱《さんかくちゅう》の体積《たいせき》 ｜=《イコール》 底面積《ていめんせき》｜ｘ《 かける 》高《たか》さ  "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return a * b / 2 * c; }},
    // 11
    {.row = 2, .text = {" 図形《ずけい》－３の 三角柱《さんかくちゅう》の底面積《ていめんせき》をもとめなさい。 底辺《ていへん》 ｜=《イコール 》", A, " 、高《たか》さ ｜=《イコール》 ", B, " とします。"},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return a * b / 2; }},
    // 12
    {.row = 3, .text = {" 図形《ずけい》－3の三角柱《さんかくちゅう》の容器《ようき》に 全《ぜん》高《たか》さの ｜3/4《4ぶんの3》 まで 水《みず》をいれました 水《みず》の容積《ようせき》を もとめなさい。底辺《ていへん》 ｜=《イコール》 ", A, " 、高《たか》さ ｜=《イコール》 ", B, " 、｜Ｈ =《H イコール》 ", C, " とします。  ヒント！ ：容積《ようせき》 ｜=《イコール》 底面積《ていめんせき》｜ｘ《 かける 》高《たか》さ｜ｘ  3 / 4《 かける 4ぶんの3》  "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return ExactDecimal("0.75") * c * (a * b) / 2; }},
    // 13
    {.row = 4, .text = {" 図形《ずけい》-4 台形《だいけい》の 面積《めんせき》を もとめなさい。長辺《ちょうへん》 ｜=《イコール》 ", A, " 、短辺《たんぺん》 ｜=《イコール》 ", B, " 、高《たか》さ ｜=《イコール》 ", C, "とします。  ヒント ! :  台形《だいけい》の面積《めんせき》  ｜= （《イコール (》短辺《たんぺん》｜＋《 たす 》長辺《ちょうへん》｜)÷2  X《) わる 2 かける》 高《たか》さ "},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return (a + b) / 2 * c; }},
    // 14
    {.row = 0, .text = {" 図形《ずけい》－４の 台形《だいけい》の 底面《ていめん》をもつ   四角柱《しかくちゅう》の 面《めん》の数《かず》は いくつ　？　"},
     .answer = [](const Exact&, const Exact&, const Exact&) -> Exact { return 6; }},
    // 15
    {.row = 1, .text = {" 図形《ずけい》-5 ドーナツ型《がた》 の 面積《めんせき》を もとめなさい。   円《えん》の半径《はんけい》 を それぞれ ", A, " 、 ", B, "とします。  ヒント ! :  ドーナツ型《がた》の面積《めんせき》  ｜=《イコール》 大《おお》きい円《えん》の面積《めんせき》 ｜－《ひく》 小《ちい》さい円《えん》の面積《めんせき》  "},
     .answer = [](const Exact& a, const Exact& b, const Exact&) -> Exact { return ring(a, b); },
     .piRule = true},
    // 16
    {.row = 2, .text = {" 図形《ずけい》-5 ドーナツ型《がた》 の 底面《ていめん》をもつ、 高《たか》さ ｜=《イコール》 ", C, "体積《たいせき》を もとめなさい。   円《えん》の半径《はんけい》 を それぞれ  ", A, " 、  ", B, "とします。ヒント ! :  ドーナツ型《がた》 円柱《えんちゅう》の体積《たいせき》  ｜=《イコール》 底面《ていめん》の面積《めんせき》 ｜ｘ《かける》 高《たか》さ　"},
     .answer = [](const Exact& a, const Exact& b, const Exact& c) -> Exact { return ring(a, b) * c; },
     .piRule = true},
}};

} // namespace

// The span views the static table, so callers may keep it, but the table holds vectors and is
// built at program start-up: don't call this from another file's static initializer. An entry's
// position is also the index of its triple in GeometryModel, whose kTemplates must match the
// table's size. Rows must stay within 0 to 4, and each needs at least one entry, because start()
// draws from a row's own group when the passes miss it.
std::span<const GeometryTemplate> GeometryTemplates() { return kTemplates; }

namespace {

// C is the fall-through case, so a new Dim value would silently read as c until it gets a branch
// here.
float dimension(Dim d, float a, float b, float c) { return d == Dim::A ? a : d == Dim::B ? b : c; }

} // namespace

// Spaces and punctuation around a number come from the neighbouring words, since nothing is
// inserted between pieces. Template 1 with A = 3 and B = 4 ends in "Ａ = 3 、Ｂ = 4 とします。"; its C is
// drawn too but never appears, as no piece names it.
std::string GeometryQuestionText(const GeometryTemplate& t, float a, float b, float c)
{
    std::string text;
    for (const TextPiece& piece : t.text) {
        // A null result means the piece holds a Dim, so the std::get below cannot throw while
        // TextPiece has just these two alternatives.
        if (const auto* words = std::get_if<std::string_view>(&piece))
            text += WordsAsShown(*words);
        else
            text += FormatSingle(dimension(std::get<Dim>(piece), a, b, c));
    }
    return text;
}

// Gives one sheet piece per table piece, in table order: template 1 yields five (words, A, words,
// B, words) and template 4 a single one. GeometryModel::place appends the circle rule after these
// when piRule is set, so the rule isn't added here.
std::vector<Piece> GeometryQuestionPieces(const GeometryTemplate& t, float a, float b, float c)
{
    std::vector<Piece> pieces;
    for (const TextPiece& piece : t.text) {
        // The words go on with their ruby marks still in them, unlike in GeometryQuestionText, so
        // the readings reach the sheet.
        if (const auto* words = std::get_if<std::string_view>(&piece))
            pieces.push_back(JoinedWords(*words));
        else
            pieces.push_back(JoinedNumber(ShownSingle(dimension(std::get<Dim>(piece), a, b, c))));
    }
    return pieces;
}

} // namespace sansu
