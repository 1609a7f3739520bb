// The word problems of board rows 4 and 5 (the answer boxes Text5 and Text6).
// Each text piece stays whole on its line, as the problem states it (with
// the readings of its kanji and signs in ruby marks), even where that makes
// the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows5To6()
{
    static constexpr AppliedProblem kRows[] = {
        // area of a trapezoid
        {.box = "Text5(0)",
         .numbers = {Drawn(4, 13), Drawn(4, 8)},
         .question = {u"僕《ぼく》の家《いえ》の土地《とち》は　台形《だいけい》です。　底辺《ていへん》の長《なが》さ", F(A), u" m、上辺《じょうへん》の長《なが》さ", F(A - 4), u"m 、高《たか》さ", F(B),
                      u"m として、面積《めんせき》は何《なん》平方《へいほう》メートルですか  "},
         .answer = F((A + (A - 4)) / 2 * B)},
        // monthly labour cost, in units of 10 000 yen
        {.box = "Text5(1)",
         .numbers = {Drawn(9500, 9500).times("100"), Drawn(2, 2)},
         .question = {u"店《みせ》の今月《こんげつ》の売上《うりあげ》は", F(A), u"円《えん》です。　売上《うりあげ》に対《たい》しての人件費《じんけんひ》の割合《わりあい》は ", F(B),
                      u"／10 です、｜1ヶ月《いっかげつ》の人件費《じんけんひ》は　何万円《なんまんえん》でしょう。？（｜１万円《いちまんえん》未満《みまん》は切捨《きりす》て） "},
         .answer = F(A * B / 10 / 10000),
         .rounding = Rounding::Down},
        // household balance in thousands of yen
        {.box = "Text5(2)",
         .numbers = {Drawn(2, 3), Drawn(2, 3)},
         .question = {u"我《わ》が家《や》の家計《かけい》の　", F(A), u" /10 は　食費《しょくひ》、光熱費《こうねつひ》は", F(B), u"/20、通信費《つうしんひ》は", F(B - 2),
                      u"/20、収入《しゅうにゅう》は｜36万円《さんじゅうろくまんえん》です。残高《ざんだか》は 何《なん》 ｜K\\《せんえん》 になりますか？"},
         .answer = F((36 - 36 * (A * 2 + B + (B - 2)) / 20) * 10)},
        // kilolitres of water in a round pool
        {.box = "Text5(3)",
         .numbers = {Drawn(9, 20), Drawn(20, 90)},
         .question = {u" プールの直径《ちょっけい》　", F(A), u"メートル、深《ふか》さ ", F(B),
                      u"センチ に　水《みず》が　｜9/10《10ぶんの9》の　高《たか》さ　まで入《はい》っています。水《みず》の体積《たいせき》は　何《なん》キロリットルですか。？（ヒント、｜１キロリットル＝１立方メートル《1キロリットルは 1りっぽうメートル》） "},
         .answer = F(A * A * 3.14_x / 4 * (B * 0.9_x / 100)),
         .rounding = Rounding::Down},
        // kilograms of water in a bucket
        {.box = "Text5(4)",
         .numbers = {Drawn(5, 15), Drawn(10, 15)},
         .question = {u"バケツで　川《かわ》から　水《みず》を　はこびます。半径《はんけい》　", F(A), u" センチ, 深《ふか》さ", F(B),
                      u" センチ の　水《みず》の重《おも》さ（｜Ｋg《キログラム》)を　求《もと》めてください。小数点《しょうすうてん》以下《いか》は切捨《きりすて》　  (ヒント、バケツの体積《たいせき》｜＝3.14×《は さんてんいちよん かける 》半径《はんけい》｜×《かける》半径《はんけい》｜×《かける》深《ふか》さ。   水《みず》｜１リットル＝１Ｋg《1リットルは 1キログラム》）　"},
         .answer = F(A * A * 3.14_x * B / 1000),
         .rounding = Rounding::Down},
        // tonnes of a concrete pier
        {.box = "Text5(5)",
         .numbers = {Drawn(2, 1), Drawn(10, 10)},
         .question = {u"鉄筋《てっきん》コンクリートの橋脚《きょうきゃく》の　半径《はんけい》　", F(A), u"メートル、高《たか》さ", F(B),
                      u" メートル です。鉄筋《てっきん》コンクリートの比重《ひじゅう》は、｜１立方メートル＝2.4トン《1りっぽうメートルは にてんよんトン》です。重量《じゅうりょう》は何《なん》トンですか。小数点《しょうすうてん》以下《いか》は切捨《きりすて》          (ヒント、    円柱《えんちゅう》の体積《たいせき》｜＝3.14×《は さんてんいちよん かける 》半径《はんけい》｜×《かける》半径《はんけい》 ｜×《かける》高《たか》さ。      重量《じゅうりょう》｜＝《は》体積《たいせき》｜×《かける》比重《ひじゅう》）"},
         .answer = F(A * A * 3.14_x * B * 2.4_x),
         .rounding = Rounding::Down},
        // area of a quadrilateral from a diagonal and two heights
        {.box = "Text5(6)",
         .numbers = {Drawn(10, 14), Drawn(8, 10)},
         .question = {u"土地《とち》の測量《そくりょう》は　どんな四角形《しかくけい》も二《ふた》つの三角形《さんかくけい》にわけることが出来《でき》ることを利用《りよう》します。対角線《たいかくせん》の長《なが》さ",
                      F(A), u"｜(m)《メートル》,　二《ふた》つの三角形《さんかくけい》の高《たか》さ", F(B), u"｜(m)《メートル》と　", F(B + 2),
                      u"｜(m)《メートル》です。四角形《しかくけい》の　土地《とち》の面積《めんせき》は　何《なん》平方《へいほう》メートルですか。"},
         .answer = F(A * B / 2 + A * (B + 2) / 2)},
        // kilograms in newtons
        {.box = "Text5(7)",
         .numbers = {Drawn(60, 15)},
         .question = {u" ｜1Kg《いちキログラム》は　重《おも》さの単位《たんい》であらわすと、本当《ほんとう》は｜9.8《きゅうてんはち》ニュートンです。｜Kg《キログラム》は　重《おも》さの単位《たんい》ではなく　質量《しつりょう》の単位《たんい》です。面倒《めんどう》だけど本当《ほんとう》です。",
                      F(A),
                      u" Kgは　何《なん》ニュートンですか。(注《ちゅう》、むかし法律《ほうりつ》が　尺貫法《しゃっかんほう》から　メートル法《ほう》に変《か》わったときも大変《たいへん》だったでしょうね！）"},
         .answer = F(A * 9.8_x)},
        // angle between stones set evenly on a circle
        {.box = "Text5(8)",
         .numbers = {Drawn(23, 2)},
         .question = {u" 庭《にわ》に 石《いし》がおいてあります。その石《いし》は　円周《えんしゅう》上《じょう》に　等分《とうぶん》に　", F(A),
                      u"　個《こ》　おいてあります。その石《いし》から中心《ちゅうしん》に　線《せん》をひきます。　一《ひと》つの角度《かくど》は　何度《なんど》ですか？(あまりは　いらない）"},
         .answer = F(360 / A),
         .rounding = Rounding::Down},
        // fifth angle of a pentagon
        {.box = "Text5(9)",
         .numbers = {Drawn(120, 360)},
         .question = {u" 五角形《ごかくけい》の　四《よっ》つの角度《かくど》の　合計《ごうけい》は　", F(A),
                      u" 度《ど》　でした。のこり　一個《いっこ》の　角度《かくど》は　何度《なんど》　ですか　？"},
         .answer = F(540 - A)},

        // area of a parallelogram in tsubo
        {.box = "Text6(0)",
         .numbers = {Drawn(10, 6).times("3.3"), Drawn(30, 15)},
         .question = {u"平行四辺形《へいこうしへんけい》の　土地《とち》の　一辺《いっぺん》の長《なが》さ　", F(A), u"メートル　、 辺《へん》から垂直《すいちょく》に引《ひ》いた　高《たか》さ　", F(B),
                      u"メートル です。 面積《めんせき》は　何坪《なんつぼ》ありますか？"},
         .answer = F(A * B / 3.3_x)},
        // ticket sales in units of 10 000 yen
        {.box = "Text6(1)",
         .numbers = {Drawn(5, 1).times("10000"), Drawn(20, 50)},
         .question = {u"政治《せいじ》資金《しきん》集《あつ》めの　", F(A), u"　円《えん》　の　パーテー券《けん》が    目標《もくひょう》の ", F(B),
                      u" パーセント　うれました。目標《もくひょう》は　  ｜１０００枚《せんまい》でした。現在《げんざい》の売上《うりあげ》は　何万円《なんまんえん》ですか ？"},
         .answer = F(A * 1000 * B / 100 / 10000)},
        // a child's weight as a percentage of the father's
        {.box = "Text6(2)",
         .numbers = {Drawn(3, 4), Drawn(5, 15)},
         .question = {u"父《ちち》は ", F(A * B), u" キロ です 、子供《こども》は ", F(B),
                      u" キロ です。 子供《こども》の体重《たいじゅう》は　父《ちち》の　何《なん》パーセントになりますか？(小数点《しょうすうてん》以下《いか》は切《き》り捨《す》て）"},
         .answer = F(B * 100 / (A * B)),
         .rounding = Rounding::Down},
        // weight before a diet
        {.box = "Text6(3)",
         .numbers = {Drawn(15, 65), Drawn(6, 45)},
         .question = {u"ダイエットで　体重《たいじゅう》を　", F(B), u"　キロまで　おとしました。 体重《たいじゅう》は以前《いぜん》の　", F(A),
                      u"　パーセントです。もとの体重《たいじゅう》は何《なん》キロです？(小数点《しょうすうてん》以下《いか》は切《き》り捨《す》て） "},
         .answer = F(B * 100 / A),
         .rounding = Rounding::Down},
        // the previous record of a flight
        {.box = "Text6(4)",
         .numbers = {Drawn(6, 30), Drawn(50, 120)},
         .question = {u" 琵琶湖《びわこ》の大会《たいかい》で　日本《にほん》大学《だいがく》の人力《じんりき》飛行機《ひこうき》が　　", F(A),
                      u"　キロ　飛《と》びました。　今《いま》までの　記録《きろく》の　 ", F(B),
                      u"パーセントです。 　今《いま》までの記録《きろく》は　何《なん》キロですか。？(小数点《しょうすうてん》以下《いか》は　切捨《きりすて》）"},
         .answer = F(A * 100 / B),
         .rounding = Rounding::Down},
        // a mother's height from a percentage
        {.box = "Text6(5)",
         .numbers = {Drawn(10, 145), Drawn(5, 105)},
         .question = {u"私《わたし》の身長《しんちょう》は ", F(A), u"センチです。 母《はは》の身長《しんちょう》 は 私《わたし》の身長《しんちょう》の　", F(B),
                      u" パーセントです。母《はは》の身長《しんちょう》は　何《なん》センチですか？(小数点《しょうすうてん》以下《いか》は　切捨《きりすて》）"},
         .answer = F(A * B / 100),
         .rounding = Rounding::Down},
        // a room as a percentage of the house
        {.box = "Text6(6)",
         .numbers = {Drawn(9, 7), Drawn(10, 25)},
         .question = {u" 私《わたし》の家《いえ》の　リビング　広《ひろ》さ　は　", F(A), u" 畳《じょう》（じょう）　あります。のべ床面積《ゆかめんせき》は　", F(B),
                      u"坪《つぼ》です。リビングの広《ひろ》さは　家《いえ》全体《ぜんたい》の　何《なん》パーセントになりますか。(小数点《しょうすうてん》以下《いか》は　切捨《きりすて》）？"},
         .answer = F(A * 100 / (B * 2)),
         .rounding = Rounding::Down},
        // 2/5 of a plot of land in tsubo
        {.box = "Text6(7)",
         .numbers = {Drawn(15, 18), Drawn(15, 18)},
         .question = {u"おじいさんの土地《とち》、縦《たて》が　", F(A), u"メートル、横《よこ》が　", F(B),
                      u"メートルの土地《とち》を ｜2/5《5ぶんの2》 を　父《ちち》にゆずるそうです。面積《めんせき》は何坪《なんつぼ》ですか？(小数点《しょうすうてん》以下《いか》は　切捨《きりすて》） "},
         .answer = F(A * B * 2 / 16.5_x),
         .rounding = Rounding::Down},
        // today's tonnes of fish from a percentage
        {.box = "Text6(8)",
         .numbers = {Drawn(35, 15), Drawn(45, 50)},
         .question = {u"市場《いちば》の昨日《きのう》の　魚《さかな》の売上《うりあげ》は　", F(A), u"トンです。今日《きょう》の売上《うりあげ》は　昨日《きのう》の売上《うりあげ》の　", F(B),
                      u"パーセントです。 今日《きょう》の売上《うりあげ》は 何《なん》トンですか？"},
         .answer = F(A * B / 100)},
        // the part of a load that was carried
        {.box = "Text6(9)",
         .numbers = {Drawn(49, 100), Drawn(49, 50).over(100)},
         .question = {u" 軽急便《けいきゅうびん》の運転手《うんてんしゅ》は　重《おも》さ ", F(A), u" キロの荷物《にもつ》を　", F(A * B),
                      u" キロ　はこびました。何割《なんわり》　はこんだでしょう？"},
         .answer = F(B)},
    };
    return kRows;
}

} // namespace sansu
