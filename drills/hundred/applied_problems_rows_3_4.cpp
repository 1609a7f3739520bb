// The word problems of board rows 2 and 3 (the answer boxes Text3 and Text4).
// Each text piece stays whole on its line, as the problem states it, even
// where that makes the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows3To4()
{
    static constexpr AppliedProblem kRows[] = {
        // square metres of a schoolyard still to weed
        {.box = "Text3(0)",
         .numbers = {Drawn(50, 160), Drawn(5, 5)},
         .question = {u" 校庭の　面積が　", F(A), u" 平方メートルあります。 ", F(B),
                      u"/16 　草むしりしました。残り　何㎡　で　終わりますか。（小数点以下は切捨て）？  "},
         .answer = F(A - A * B / 16),
         .rounding = Rounding::Down},
        // pears taken by a thief
        {.box = "Text3(1)",
         .numbers = {Drawn(2, 1), Drawn(5, 3)},
         .question = {u"なしの　収穫時期に、なし園から　豊水を全体の　", F(A), u"/10、盗まれました。台風で　全体の　",
                      F(B),
                      u"/20　が被害を　受けました。台風でおちたのは　1200個です。泥棒は何個とって　いったでしょう。？　"},
         .answer = F(24000 / B * A / 10)},
        // height in centimetres of a person measured in shaku
        {.box = "Text3(2)",
         .numbers = {Drawn(4, 4)},
         .question = {u"１寸法師　は 3.03cm です。　身の丈　", F(A),
                      u"尺の 人は　身長　何センチの人でしょう。（ヒント、１寸＝０．１尺です）　"},
         .answer = F(3.03_x * A * 10)},
        // square metres in tsubo
        {.box = "Text3(3)",
         .numbers = {Drawn(70, 90)},
         .question = {u" ６尺は１間です。１間×１間は１坪です。１尺は 30.3cmです。１坪は約３．３平方メートルです。　",
                      F(A), u"平方メートルは　何坪ですか。？（小数点以下は切捨て）"},
         .answer = F(A * 10 / 33),
         .rounding = Rounding::Down},
        // inside diameter of a pipe in millimetres
        {.box = "Text3(4)",
         .numbers = {Drawn(8, 1)},
         .question = {u" 水道管の内径　", F(A),
                      u"/8 インチ　の　内径は何ミリ(mm)ですか。小数点以下は切捨て             （ヒント、１インチ＝25.4mm)"},
         .answer = F(A / 8 * 25.4_x),
         .rounding = Rounding::Down},
        // cross-section of a pipe in square millimetres
        {.box = "Text3(5)",
         .numbers = {Drawn(17, 4)},
         .question = {u" 水道管の内径 ", F(A),
                      u" ミリ(mm)の　面積（平方ミリ）を　求めてください。？（小数点以下は切捨て）　"},
         .answer = F(A * A * 3.14_x / 4),
         .rounding = Rounding::Down},
        // decilitres of water per second from a tap
        {.box = "Text3(6)",
         .numbers = {Drawn(50, 50), Drawn(3, 1)},
         .question = {u"水道の蛇口（じゃぐち）を　あけると　水が　１秒間に", F(A),
                      u"センチの 速度で流れます。管の内側の面積は", F(B),
                      u"平方センチです。１秒間に流れる水の量は何デシリットルですか。？（ヒント、流量＝管の断面積×速度。1dl=100cm3)　"},
         .answer = F(A * B / 100)},
        // litres in a bathtub
        {.box = "Text3(7)",
         .numbers = {Drawn(2, 6).times("10"), Drawn(6, 9).times("10")},
         .question = {u"浴槽（よくそう）のサイズは　たて", F(A), u"cm、よこ", F(B), u"cm、深さ ", F(A),
                      u"cm、です。何リットル　ありますか？（１リットル=1000cm3) "},
         .answer = F(A * B * A / 1000)},
        // minutes to fill a bathtub to 3/4
        {.box = "Text3(8)",
         .numbers = {Drawn(3, 1), Drawn(300, 250)},
         .question = {u"蛇口（じゃぐち）を　あけると、お湯が毎秒　", F(A),
                      u" デシリットルでてきます。、浴槽の大きさは　", F(B),
                      u"リットルです。浴槽の 3/4　まで　お湯を　いれます。何分間でおわりますか。？（小数点以下は切捨て）"},
         .answer = F(B * 0.75_x / (A * 6)),
         .rounding = Rounding::Down},
        // minutes a runner has run
        {.box = "Text3(9)",
         .numbers = {Drawn(5, 10), Drawn(44, 1).times("1000")},
         .question = {u" １時間で　", F(A), u" キロ　走る　ランナーは ", F(B),
                      u"メートル　地点に います。ここまで何分経過（けいか）していますか？ （小数点以下切捨て） "},
         .answer = F(B / 1000 / A * 60),
         .rounding = Rounding::Down},

        // hits of a batter
        {.box = "Text4(0)",
         .numbers = {Drawn(250, 400), Drawn(80, 320).over(1000)},
         .question = {u" ハヤテの ここまでの　全打席は ", F(A),
                      u" 回　です 。 そのうち　四、死球は　1/4です。ここまでの打率は　", F(B),
                      u"です。ヒット数をもとめなさい。　（ヒント、全打数は打席数から　四死球を除く、　ヒットの数 =全打数*打率）小数点以下は切捨てのこと。"},
         .answer = F(A * 0.75_x * B),
         .rounding = Rounding::Down},
        // how many times lighter a cut gem is than its rough stone
        {.box = "Text4(1)",
         .numbers = {Drawn(5, 2), Drawn(15, 10)},
         .question = {u" 重さ", F(A), u" キログラムの宝石の原石を　加工しました。仕上がった宝石は", F(B),
                      u" カラットです。宝石の重さは　原石の重さの　何分（X）の１に　なりますか。小数点以下は切捨て(ヒント、　１カラットは　０．２グラム。Xは　分母÷分子＝X　でもとめる。）"},
         .answer = F(A * 10000 / (B * 2)),
         .rounding = Rounding::Down},
        // generation number of a family line
        {.box = "Text4(2)",
         .numbers = {Drawn(300, 200), Drawn(10, 30)},
         .question = {u"田舎のおじいさんの家には家系図があります。", F(A),
                      u"年前から記入してあります。　子孫が平均　", F(B), u"才で　代替わりしたとして。ぼくの父が",
                      F(B - 29), u"年後　あと跡を継ぐと、何代目になりますか。？（あまりは　いらない）"},
         .answer = F((A + B - 29) / B),
         .rounding = Rounding::Down},
        // seconds by which the faster walker wins
        {.box = "Text4(3)",
         .numbers = {Drawn(5, 13).over(10), Drawn(10, 30).over(10)},
         .question = {u"　０３年９月１６日。毎秒", F(A), u"ｍ　歩く姉と、毎時 ", F(B),
                      u"キロで　歩く妹が、駅から　同時に歩き出して、２００メートル先の　タイガースの優勝セール会場にむかいました。何秒差で姉が　かちましたか。？ （あまりは　いらない）"},
         .answer = F(200 / (B * 1000 / 3600) - 200 / A),
         .rounding = Rounding::Down},
        // days for a ship to reach an island
        {.box = "Text4(4)",
         .numbers = {Drawn(20, 10).over(10), Drawn(9, 90)},
         .question = {u"宝島まで ", F(A * B * 24), u" 海里です。海賊船の速度は　毎時　", F(A),
                      u"　ノットです。何日で　着きますか。１海里は 1.852Km,１ノットは1.852Km/h"},
         .answer = F(B)},
        // kilometres per hour of an airship
        {.box = "Text4(5)",
         .numbers = {Drawn(9, 3), Drawn(12, 5).times("24")},
         .question = {u" 飛行船は　", F(A), u"日で ", F(A * B),
                      u" マイル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？（ヒント、１マイルは　約1.6 Km　です)"},
         .answer = F(B * 1.6_x / 24)},
        // kilometres per hour of a procession
        {.box = "Text4(6)",
         .numbers = {Drawn(2, 7).over(10).times("8"), Drawn(19, 10)},
         .question = {u" 大名行列が　江戸から　", F(A * B),
                      u" 里はなれた　お国にむかいました。１日の 1/3は　平均　歩いています。　", F(B),
                      u" 日　かかりました。１時間に何キロ　あるきましたか。？(ヒント、１里 = 3.93 Km)　"},
         .answer = F(A * 3.93_x / 8)},
        // litres to refill the tank after a drive
        {.box = "Text4(7)",
         .numbers = {Drawn(20, 30), Drawn(5, 8)},
         .question = {u"休日にドライブにいきました。全走行距離　", F(A * B), u"Kmです。パパの車はリッター", F(B),
                      u"Km　はしります。出かける前", F(B * 5),
                      u"Km走ってました、帰ってきてからガソリンを満タンにいれると何リットルはいったでしょう。？"},
         .answer = F(A + 5)},
        // money saved by buying fuel at the far station
        {.box = "Text4(8)",
         .numbers = {Drawn(12, 93), Drawn(35, 30)},
         .question = {u"レギュラーガソリンは　近くの店では　１リッター　", F(A), u"円です。 遠くの店では ", F(A - 4),
                      u"円です。距離は 片道　５キロ　ちがいます。車は１リッター　10Km はしります。　", F(B),
                      u"リッター入れました。遠くの店でいれると　いくら得でしょうか ？ "},
         .answer = F(B * 4 - (A - 4))},
        // building cost in units of 10 000 yen
        {.box = "Text4(9)",
         .numbers = {Drawn(15, 30), Drawn(25, 45)},
         .question = {u" １階と、2階を　あわせた、のべ床面積 ", F(A * 3.3_x),
                      u"平方メートル　の　家を、父と母が 25年ローンで　購入しました。１坪当たり", F(B),
                      u"万円　です。総建築費は　何万円に なりますか？（1坪＝　3.3㎡　）"},
         .answer = F(A * B)},
    };
    return kRows;
}

} // namespace sansu
