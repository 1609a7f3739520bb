// The words of the two menu pages: the welcome text, the topic titles
// (Label2) and their descriptions (Label4), as control tables. Each
// description gets the height up to the next one, so that long texts wrap
// inside their own row.
#include "shell/menu_texts.h"

namespace sansu {
namespace {

const Style kWelcome{.font = {Face::Gothic, 8.25, true}, .fg = rgb::black};
const Style kTitle{.font = {Face::Gothic, 9, true}, .fg = rgb::black};
// Used for the last title of the second page, whose text is the longest; its label is also wider,
// 1320 against 1200.
const Style kSmallTitle{.font = {Face::Gothic, 8.25, true}, .fg = rgb::black};

// The descriptions differ only in text colour, so the rest of their look is fixed here.
Style Description(QRgb colour) { return {.font = {Face::Gothic, 8.25, false}, .fg = colour}; }

} // namespace

// The names and the y of the titles are used outside this table. MenuDrills gives a drill the
// Label2 whose y equals that of its button: Label2(1) and Command1(2) both stand at 2520, so Form4
// gets "約分". If only one of them moves, the drill's title comes out empty. MenuPage looks up the
// spoken texts by name, such as "Label4(0)", and also gets an empty string when there is no match.
std::span<const ControlDef> FirstPageTexts()
{
    // There are seven titles but six descriptions: the one for adding fractions also covers
    // subtraction, so Label4(5) belongs to Label2(6). Label4(4) therefore spans two rows, from
    // 4560 to 5295, and ends before Label4(5) at 5400. The padding spaces in a title do no harm to
    // the drill list or the spoken names, because both take the text through simplified().
    static const ControlDef texts[] = {
        {"Label1", Kind::Label, 120, 240, 5040, 1140,
         QStringLiteral("ようこそ パソコン算数ルームへ  あなたは  計算が 得意ですか？    苦手な人も 大丈夫！  さいしょは みんな できなかったんだよ！   この ソフトで 毎日 あそんで ください。    ゲームをたのしむ        みたいに ね！   できなかったら さいてんを  おせば 答えが       すぐに  みれるから！  ただ  なぜ まちがったか  自分で 考えて  再チャレンジしてみょうね！"),
         kWelcome},
        {"Label2(0)", Kind::Label, 1080, 1560, 1440, 255, QStringLiteral("倍数、約数"), kTitle},
        {"Label2(1)", Kind::Label, 1080, 2520, 1440, 255, QStringLiteral("約分"), kTitle},
        {"Label2(2)", Kind::Label, 1080, 3240, 1440, 255, QStringLiteral("通分"), kTitle},
        {"Label2(3)", Kind::Label, 1080, 3960, 1440, 255, QStringLiteral("分数の計算               "), kTitle},
        {"Label2(4)", Kind::Label, 1080, 4560, 1440, 255, QStringLiteral("分数のたし算"), kTitle},
        {"Label2(5)", Kind::Label, 1080, 5040, 1440, 255, QStringLiteral("分数のひき算"), kTitle},
        {"Label2(6)", Kind::Label, 1080, 5520, 1440, 255, QStringLiteral("分数のかけ算"), kTitle},
        {"Label4(0)", Kind::Label, 2520, 1560, 6420, 900,
         QStringLiteral("ある数の１倍、２倍、３倍、・・倍、が倍数です。ある数を１、２．、３、・・の中でわれる数が約数です。２つ以上の数で共通する倍数を公倍数と言います。また共通する約数を公約数と言います。また公倍数の中で最も小さい数を最小公倍数といいます。公約数の中で最も大きい数を最大公約数といいます。これからの分数計算の基本です。"),
         Description(rgb::red)},
        {"Label4(1)", Kind::Label, 2520, 2520, 6420, 700,
         QStringLiteral(" 分数がむつかしく思えるのは、同じ大きさなのに、いろんな数の分数があることです。たとえば\u3000０．５は  5/10  4/8  3/6  2/4 1/2 は同じ数です。分数の中で小さい数の分数にすることを約分するといいます。"),
         Description(rgb::black)},
        {"Label4(2)", Kind::Label, 2520, 3240, 6420, 700,
         QStringLiteral("二つ以上の分数の足算、引算をする時に分母を同じ数にしないと計算できません。分母を同じ数にすることを通分するといいます。分数は分母、分子に同じ数をかけても大きさは変わらない性質をもっています。"),
         Description(rgb::red)},
        {"Label4(3)", Kind::Label, 2520, 3960, 6420, 560,
         QStringLiteral("分数のたし算、ひき算をして約分のをする。応用問題も あります。"),
         Description(rgb::darkBlue)},
        {"Label4(4)", Kind::Label, 2520, 4560, 6420, 735,
         QStringLiteral("分母の異なる分数のたし算、ひき算のまちがいの多いのは、分母同士、分子同士をたしたり、ひいたり、していることです。分母がちがう数の計算は単位のちがう数をそのまま、たしたり、ひいたりするのとおなじことです。１ｍと１ｃｍをたして ２ｍとこたえるのと同じです。かならず通分してから計算しましょう。"),
         Description(rgb::black)},
        {"Label4(5)", Kind::Label, 2520, 5400, 6420, 700,
         QStringLiteral("分数のかけ算は、意外と簡単です。分子は分子同士、分母は分母同士をかければよいのです。計算の前に約分しておいたほうが楽ですよ！\u3000ただし帯分数は注意が必要です。帯分数は仮分数に戻してから計算してください。帯分数のままでは、かけ算はできません。"),
         Description(rgb::blue)},
    };
    // The span points into the static table, which is built on the first call and lasts for the
    // rest of the run. Callers may keep the span and own nothing.
    return texts;
}

// Here each of the eight titles has a description with the same index. The titles must again share
// their y with the buttons of kSecondTopics, as MenuDrills pairs them that way. The descriptions
// are found by name alone, so Label4(6) can stand at 4440 while its title is at 4320.
std::span<const ControlDef> SecondPageTexts()
{
    // The last row is divided differently to make room for its long title: the title ends at 1080
    // + 1320 = 2400, where its description begins. That description is 120 narrower than the
    // others, so all of them end at 8685.
    static const ControlDef texts[] = {
        {"Label2(0)", Kind::Label, 1080, 360, 1200, 480, QStringLiteral("分数のわり算"), kTitle},
        {"Label2(1)", Kind::Label, 1080, 1200, 1200, 480, QStringLiteral("比、比例の計算"), kTitle},
        {"Label2(2)", Kind::Label, 1080, 2160, 1200, 480, QStringLiteral("図形の計算"), kTitle},
        {"Label2(3)", Kind::Label, 1080, 2880, 1200, 480, QStringLiteral("タマちゃんの応用問題"), kTitle},
        {"Label2(4)", Kind::Label, 1080, 3360, 1200, 480, QStringLiteral("エレベーター"), kTitle},
        {"Label2(5)", Kind::Label, 1080, 3840, 1200, 480, QStringLiteral("百ますゲーム"), kTitle},
        {"Label2(6)", Kind::Label, 1080, 4320, 1200, 480, QStringLiteral("百ます応用問題"), kTitle},
        {"Label2(7)", Kind::Label, 1080, 5160, 1320, 480, QStringLiteral("エレベーター  かけ算、わり算"), kSmallTitle},
        {"Label4(0)", Kind::Label, 2280, 360, 6405, 820,
         QStringLiteral("分数のわり算は、意外と簡単です。かけ算のぎゃくです。分子は分母と、分母は分子とかければよいのです。\u3000ただし帯分数は注意が必要です。帯分数は仮分数に戻してから計算してください。帯分数のままでは、わり算はできません。"),
         Description(rgb::black)},
        {"Label4(1)", Kind::Label, 2280, 1200, 6405, 940,
         QStringLiteral("比例の計算ﾙｰﾙを理解すると簡単です。空白部分が式の内側にある場合は二つの式の外,外の数字をかけて残っている内側の数字でわると答えがでます。空白部分が外にある場合は、内側同士の数字をかけ、残っている外の数字で割れば答えがだせます。"),
         Description(rgb::red)},
        {"Label4(2)", Kind::Label, 2280, 2160, 6405, 700,
         QStringLiteral("図形の計算は公式をおぼえるのが一番の近道です.。中学に上がるといろんな公式がでてきます。計算能力はこれまで練習したから大丈夫.。あとは式を理解し、覚えることです。"),
         Description(rgb::blue)},
        {"Label4(3)", Kind::Label, 2280, 2880, 6405, 460,
         QStringLiteral("友達とタマちゃん見物にいったつもりで、遊び感覚で問題を解いてください。"),
         Description(rgb::black)},
        {"Label4(4)", Kind::Label, 2280, 3360, 6405, 460,
         QStringLiteral("６だんのエレベーター式たし算、ひき算。レベルが上がると けっこういきついよ  くりかえしチャレンジして、タイムをあげよう！"),
         Description(rgb::red)},
        {"Label4(5)", Kind::Label, 2280, 3840, 6405, 460,
         QStringLiteral("百ます たし算、ひき算、かけ算、わり算、計算能力アップにさいてきです。    わり算は 整数部分までこたえよう。"),
         Description(rgb::magenta)},
        {"Label4(6)", Kind::Label, 2280, 4440, 6405, 700,
         QStringLiteral("百ますでのおうよう問題。  文の 理解力、自分で 考える力が つきます。      すきなところを クリックして、 毎日 １こ で いいから といてみよう。問題の種類が多いから、はまると結構おもしろいよ！"),
         Description(rgb::black)},
        {"Label4(7)", Kind::Label, 2400, 5160, 6285, 600,
         QStringLiteral("６だんのエレベーター式かけ算、わり算。レベルが上がると けっこういきついよ  くりかえしチャレンジして、タイムをあげよう！"),
         Description(rgb::red)},
    };
    return texts;
}

} // namespace sansu
