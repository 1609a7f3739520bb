/*
 * Holds the words and colours of the guide page as constant data behind three functions. GuidePage
 * reads them while it builds its controls and lays out the rows in the order given here.
 */
#include "shell/guide_texts.h"

namespace sansu {
namespace {

// One colour per family, so that drills that belong together look alike.
constexpr QRgb kNumbers = 0xFFC0C0;
constexpr QRgb kFractions = 0xFFE0A0;
constexpr QRgb kRatioGeometry = 0xC0F0C0;
constexpr QRgb kElevators = 0xC0D8FF;
constexpr QRgb kHundred = 0xF0C8FF;

// A row's position sets its place on the page and its label index, so the order is the menu's, and
// the two elevator drills stay apart though they share a colour. A sixteenth row would end at 2640
// + 15 * 375 + 330 = 8595, below the guide window's height of 8400.
constexpr GuideRow kRows[] = {
    {"倍数、約数", "公倍数、公約数、最小公倍数、最大公約数をもとめよう", kNumbers},
    {"約分", "等しい分数の □ をうめて、分数を約分しよう", kNumbers},
    {"通分", "２つの分数を、いちばん小さい同じ分母にそろえよう", kNumbers},
    {"分数の計算", "分母のちがう分数のたし算・ひき算と、割合の応用問題", kFractions},
    {"分数のたし算", "分数をたして約分し、帯分数でこたえよう", kFractions},
    {"分数のひき算", "分母のちがう分数をひいて約分し、帯分数でこたえよう", kFractions},
    {"分数のかけ算", "分子は分子同士、分母は分母同士をかけて約分しよう", kFractions},
    {"分数のわり算", "わる数の分子と分母を入れかえて、かけ算にしよう", kFractions},
    {"比、比例の計算", "ａ：ｂ＝ｃ：ｄ の □ に入る数と、割合の応用問題", kRatioGeometry},
    {"図形の計算", "直方体や円柱などの体積、面積、まわりの長さをもとめよう", kRatioGeometry},
    {"タマちゃんの応用問題", "電車でタマちゃん見物！ ５つの文章題に１問ずつこたえよう", kRatioGeometry},
    {"エレベーター（＋－）", "ひとつの数を６だん つづけてたしたり、ひいたりしよう", kElevators},
    {"百ますゲーム", "たての数とよこの数で計算して、１００のますをうめよう", kHundred},
    {"百ます応用問題", "すきなますをクリックすると、そのますの文章題がでるよ", kHundred},
    {"エレベーター（×÷）", "６だんつづけてかけ算、わり算。タイムをあげよう！", kElevators},
};

} // namespace

const char* GuideHeading() { return "６年生の算数　つかいかたガイド"; }

// One string of five lines. It states the number of drills in words, so it must change together
// with kRows.
const char* GuideParagraph()
{
    return "このソフトには １５の ドリルが あります。メニューの ボタンで ドリルを ひらこう。\n"
           "① レベル１～３を えらんで「スタート」を おすと、もんだいが でて、タイムが すすみます。\n"
           "② こたえを 白い四角に 入れて「さいてん」を おすと、タイムが とまって てんすうが でます。\n"
           "③ 正しい こたえは 赤い字で でるよ。なぜ まちがえたか 考えて、もういちど チャレンジ！\n"
           "レベルが 上がるほど むずかしく なるよ。「おわり」で メニューに もどります。";
}

std::span<const GuideRow> GuideRows() { return kRows; }

} // namespace sansu
