// The word problems of board rows 4 and 5 (the answer boxes Text5 and Text6).
// Each text piece stays whole on its line, as the problem states it, even
// where that makes the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows5To6()
{
    static constexpr AppliedProblem kRows[] = {
        // area of a trapezoid
        {.box = "Text5(0)",
         .numbers = {Drawn(4, 13), Drawn(4, 8)},
         .question = {u"僕の家の土地は　台形です。　底辺の長さ", F(A), u" m、上辺の長さ", F(A - 4), u"m 、高さ", F(B),
                      u"m として、面積は何平方メートルですか  "},
         .answer = F((A + (A - 4)) / 2 * B)},
        // monthly labour cost, in units of 10 000 yen
        {.box = "Text5(1)",
         .numbers = {Drawn(9500, 9500).times("100"), Drawn(2, 2)},
         .question = {u"店の今月の売上は", F(A), u"円です。　売上に対しての人件費の割合は ", F(B),
                      u"／10 です、1ヶ月の人件費は　何万円でしょう。？（１万円未満は切捨て） "},
         .answer = F(A * B / 10 / 10000),
         .rounding = Rounding::Down},
        // household balance in thousands of yen
        {.box = "Text5(2)",
         .numbers = {Drawn(2, 3), Drawn(2, 3)},
         .question = {u"我が家の家計の　", F(A), u" /10 は　食費、光熱費は", F(B), u"/20、通信費は", F(B - 2),
                      u"/20、収入は36万円です。残高は 何 K\\ になりますか？"},
         .answer = F((36 - 36 * (A * 2 + B + (B - 2)) / 20) * 10)},
        // kilolitres of water in a round pool
        {.box = "Text5(3)",
         .numbers = {Drawn(9, 20), Drawn(20, 90)},
         .question = {u" プールの直径　", F(A), u"メートル、深さ ", F(B),
                      u"センチ に　水が　9/10の　高さ　まで入っています。水の体積は　何キロリットルですか。？（ヒント、１キロリットル＝１立方メートル） "},
         .answer = F(A * A * 3.14_x / 4 * (B * 0.9_x / 100)),
         .rounding = Rounding::Down},
        // kilograms of water in a bucket
        {.box = "Text5(4)",
         .numbers = {Drawn(5, 15), Drawn(10, 15)},
         .question = {u"バケツで　川から　水を　はこびます。半径　", F(A), u" センチ, 深さ", F(B),
                      u" センチ の　水の重さ（Ｋg)を　求めてください。小数点以下は切捨　  (ヒント、バケツの体積＝3.14×半径×半径×深さ。   水１リットル＝１Ｋg）　"},
         .answer = F(A * A * 3.14_x * B / 1000),
         .rounding = Rounding::Down},
        // tonnes of a concrete pier
        {.box = "Text5(5)",
         .numbers = {Drawn(2, 1), Drawn(10, 10)},
         .question = {u"鉄筋コンクリートの橋脚の　半径　", F(A), u"メートル、高さ", F(B),
                      u" メートル です。鉄筋コンクリートの比重は、１立方メートル＝2.4トンです。重量は何トンですか。小数点以下は切捨          (ヒント、    円柱の体積＝3.14×半径×半径 ×高さ。      重量＝体積×比重）"},
         .answer = F(A * A * 3.14_x * B * 2.4_x),
         .rounding = Rounding::Down},
        // area of a quadrilateral from a diagonal and two heights
        {.box = "Text5(6)",
         .numbers = {Drawn(10, 14), Drawn(8, 10)},
         .question = {u"土地の測量は　どんな四角形も二つの三角形にわけることが出来ることを利用します。対角線の長さ",
                      F(A), u"(m),　二つの三角形の高さ", F(B), u"(m)と　", F(B + 2),
                      u"(m)です。四角形の　土地の面積は　何平方メートルですか。"},
         .answer = F(A * B / 2 + A * (B + 2) / 2)},
        // kilograms in newtons
        {.box = "Text5(7)",
         .numbers = {Drawn(60, 15)},
         .question = {u" 1Kgは　重さの単位であらわすと、本当は9.8ニュートンです。Kgは　重さの単位ではなく　質量の単位です。面倒だけど本当です。",
                      F(A),
                      u" Kgは　何ニュートンですか。(注、むかし法律が　尺貫法から　メートル法に変わったときも大変だったでしょうね！）"},
         .answer = F(A * 9.8_x)},
        // angle between stones set evenly on a circle
        {.box = "Text5(8)",
         .numbers = {Drawn(23, 2)},
         .question = {u" 庭に 石がおいてあります。その石は　円周上に　等分に　", F(A),
                      u"　個　おいてあります。その石から中心に　線をひきます。　一つの角度は　何度ですか？(あまりは　いらない）"},
         .answer = F(360 / A),
         .rounding = Rounding::Down},
        // fifth angle of a pentagon
        {.box = "Text5(9)",
         .numbers = {Drawn(120, 360)},
         .question = {u" 五角形の　四つの角度の　合計は　", F(A),
                      u" 度　でした。のこり　一個の　角度は　何度　ですか　？"},
         .answer = F(540 - A)},

        // area of a parallelogram in tsubo
        {.box = "Text6(0)",
         .numbers = {Drawn(10, 6).times("3.3"), Drawn(30, 15)},
         .question = {u"平行四辺形の　土地の　一辺の長さ　", F(A), u"メートル　、 辺から垂直に引いた　高さ　", F(B),
                      u"メートル です。 面積は　何坪ありますか？"},
         .answer = F(A * B / 3.3_x)},
        // ticket sales in units of 10 000 yen
        {.box = "Text6(1)",
         .numbers = {Drawn(5, 1).times("10000"), Drawn(20, 50)},
         .question = {u"政治資金集めの　", F(A), u"　円　の　パーテー券が    目標の ", F(B),
                      u" パーセント　うれました。目標は　  １０００枚でした。現在の売上は　何万円ですか ？"},
         .answer = F(A * 1000 * B / 100 / 10000)},
        // a child's weight as a percentage of the father's
        {.box = "Text6(2)",
         .numbers = {Drawn(3, 4), Drawn(5, 15)},
         .question = {u"父は ", F(A * B), u" キロ です 、子供は ", F(B),
                      u" キロ です。 子供の体重は　父の　何パーセントになりますか？(小数点以下は切り捨て）"},
         .answer = F(B * 100 / (A * B)),
         .rounding = Rounding::Down},
        // weight before a diet
        {.box = "Text6(3)",
         .numbers = {Drawn(15, 65), Drawn(6, 45)},
         .question = {u"ダイエットで　体重を　", F(B), u"　キロまで　おとしました。 体重は以前の　", F(A),
                      u"　パーセントです。もとの体重は何キロです？(小数点以下は切り捨て） "},
         .answer = F(B * 100 / A),
         .rounding = Rounding::Down},
        // the previous record of a flight
        {.box = "Text6(4)",
         .numbers = {Drawn(6, 30), Drawn(50, 120)},
         .question = {u" 琵琶湖の大会で　日本大学の人力飛行機が　　", F(A),
                      u"　キロ　飛びました。　今までの　記録の　 ", F(B),
                      u"パーセントです。 　今までの記録は　何キロですか。？(小数点以下は　切捨）"},
         .answer = F(A * 100 / B),
         .rounding = Rounding::Down},
        // a mother's height from a percentage
        {.box = "Text6(5)",
         .numbers = {Drawn(10, 145), Drawn(5, 105)},
         .question = {u"私の身長は ", F(A), u"センチです。 母の身長 は 私の身長の　", F(B),
                      u" パーセントです。母の身長は　何センチですか？(小数点以下は　切捨）"},
         .answer = F(A * B / 100),
         .rounding = Rounding::Down},
        // a room as a percentage of the house
        {.box = "Text6(6)",
         .numbers = {Drawn(9, 7), Drawn(10, 25)},
         .question = {u" 私の家の　リビング　広さ　は　", F(A), u" 畳（じょう）　あります。のべ床面積は　", F(B),
                      u"坪です。リビングの広さは　家全体の　何パーセントになりますか。(小数点以下は　切捨）？"},
         .answer = F(A * 100 / (B * 2)),
         .rounding = Rounding::Down},
        // 2/5 of a plot of land in tsubo
        {.box = "Text6(7)",
         .numbers = {Drawn(15, 18), Drawn(15, 18)},
         .question = {u"おじいさんの土地、縦が　", F(A), u"メートル、横が　", F(B),
                      u"メートルの土地を 2/5 を　父にゆずるそうです。面積は何坪ですか？(小数点以下は　切捨） "},
         .answer = F(A * B * 2 / 16.5_x),
         .rounding = Rounding::Down},
        // today's tonnes of fish from a percentage
        {.box = "Text6(8)",
         .numbers = {Drawn(35, 15), Drawn(45, 50)},
         .question = {u"市場の昨日の　魚の売上は　", F(A), u"トンです。今日の売上は　昨日の売上の　", F(B),
                      u"パーセントです。 今日の売上は 何トンですか？"},
         .answer = F(A * B / 100)},
        // the part of a load that was carried
        {.box = "Text6(9)",
         .numbers = {Drawn(49, 100), Drawn(49, 50).over(100)},
         .question = {u" 軽急便の運転手は　重さ ", F(A), u" キロの荷物を　", F(A * B),
                      u" キロ　はこびました。何割　はこんだでしょう？"},
         .answer = F(B)},
    };
    return kRows;
}

} // namespace sansu
