// The word problems of board rows 6 and 7 (the answer boxes Text7 and Text8).
// Each text piece stays whole on its line, as the problem states it, even
// where that makes the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows7To8()
{
    static constexpr AppliedProblem kRows[] = {
        // minutes between the times of two routes
        {.box = "Text7(0)",
         .numbers = {Drawn(3, 2), Drawn(3, 3)},
         .question = {u"山に登るのに　道が分かれています。ルートＡは　", F(A), u" キロ、歩く速度は", F(A - 1.5_x),
                      u"キロです。ルートＢは ", F(B), u" キロで、速度は", F(B - 1.5_x),
                      u"キロ です。  かかる  時間差は　何分ですか　　(小数点以下は切捨て）？"},
         .answer = F(Abs(A / (A - 1.5_x) - B / (B - 1.5_x)) * 60),
         .rounding = Rounding::Down},
        // kilometres left to the destination
        {.box = "Text7(1)",
         .numbers = {Drawn(3, 2), Drawn(9, 35)},
         .question = {u" 家族で　温泉に　行きました。目的地まで　3/4 の　地点まで　きました。ここまで　", F(A),
                      u" 時間で　到着しました。平均時速　", F(B),
                      u"キロ　ではしります。目的地まで　あと何キロでしょう。？(小数点以下切捨て）"},
         .answer = F(A * B / 3),
         .rounding = Rounding::Down},
        // how many times larger grandfather's land is
        {.box = "Text7(2)",
         .numbers = {Drawn(9, 1).over(100), Drawn(30, 30)},
         .question = {u"田舎の　おじいさんは", F(A * B),
                      u"反（たん）の田畑を持っています。1反は　300坪　です。　、  おじいさんは　私の家　", F(B),
                      u"　坪の　何倍の土地を　もっていますか？　"},
         .answer = F(300 * A)},
        // kilograms of body fat
        {.box = "Text7(3)",
         .numbers = {Drawn(20, 55), Drawn(7, 24)},
         .question = {u"体重　", F(A), u" キロ　の　ママの　体脂肪は　", F(B),
                      u"パーセント です。ママの　脂肪の重さはいくらですか？ "},
         .answer = F(A * B / 100)},
        // koku expressed in gō
        {.box = "Text7(4)",
         .numbers = {Drawn(5, 5)},
         .question = {u" 1石（こく）は　体積の単位です。お米　１石は１０斗（と）です。一斗は１０升、１合は 0.1升です。　",
                      F(A), u"石は　何合ですか ？"},
         .answer = F(A * 1000)},
        // koku of rice eaten by a family
        {.box = "Text7(5)",
         .numbers = {Drawn(65, 300), Drawn(5, 3)},
         .question = {u"　私の家は　", F(B), u"人　で　１日　", F(B), u"合の　お米をたべます。　", F(A),
                      u" 日では　何石　たべますか ？(ヒント、１石＝１００升＝１０００合）"},
         .answer = F(B * A / 1000)},
        // people a domain could feed, in units of 10 000
        {.box = "Text7(6)",
         .numbers = {Drawn(90, 11), Drawn(400, 600)},
         .question = {u"　", F(A), u" 万石の　大名は　1人、1年分の　お米の　消費量 ", F(B),
                      u"合として、年間　何万人分を　領地で収穫できたでしょう(ヒント、１石＝１００升＝１０００合）"},
         .answer = F(A / (B / 1000)),
         .rounding = Rounding::Down},
        // newtons in kilograms
        {.box = "Text7(7)",
         .numbers = {Drawn(95, 5)},
         .question = {u"重さの単位　１Ｎ（ニュートン）は　0.102 Kg です。１ＫＮ(キロニュートン）は　0.102 t です。 　",
                      F(A), u"Ｎ　は　何キロ　ですか。？            　　　(ニュートンは　重さの国際単位です）　"},
         .answer = F(A * 0.102_x)},
        // hectopascals in kilograms per square metre
        {.box = "Text7(8)",
         .numbers = {Drawn(40, 980)},
         .question = {u"天気予報のお姉さんが使う　", F(A),
                      u" hPa　(ヘクトパスカル）は　何 Kg/㎡　ですか。  　　　ヘクトは　10を２回かけることです。パスカル(Pa)は　圧力の単位です。　　(1Pa=1N/㎡　　　=1/9.8Kg/㎡　=1/100hPa) "},
         .answer = F(A * 10.204082_x),
         .rounding = Rounding::Down},
        // occupancy of a train in percent
        {.box = "Text7(9)",
         .numbers = {Drawn(150, 300), Drawn(150, 300)},
         .question = {u" 通勤電車に　乗客が　", F(A), u"人　乗っています。乗車定員は　", F(B),
                      u" 人　です。乗車率 何パーセントかを求めてください。小数点以下は切捨て　(ヒント、   乗車率＝乗員×１００ ÷ 定員） "},
         .answer = F(A * 100 / B),
         .rounding = Rounding::Down},

        // tonnes of water in a tank filled to 3/4
        {.box = "Text8(0)",
         .numbers = {Drawn(4, 2), Drawn(5, 1)},
         .question = {u"四角のタンクに　水が　入っています。タンクの大きさは　縦、横　", F(A),
                      u" メートルです。高さは　 ", F(B),
                      u"メートルです。　水深は　３／４　です。      水の重さは　何トンですか？（ヒント、水の重さ　１立方メートルは　１トンです） "},
         .answer = F(A * A * B * 0.75_x)},
        // projected wins over 140 games
        {.box = "Text8(1)",
         .numbers = {Drawn(15, 71), Drawn(10, 40)},
         .question = {u"プロ野球の試合　今日で ", F(A), u" 試合、終わりました。ここまでの 勝利数は　", F(B),
                      u"です。このままの勝率で進むとして、全140試合終了時の　予想勝利数を　もとめなさい。？　（小数点以下切捨て）"},
         .answer = F(B / A * 140),
         .rounding = Rounding::Down},
        // total flight time in minutes
        {.box = "Text8(2)",
         .numbers = {Drawn(50, 70), Drawn(4, 4)},
         .question = {u"飛行機は　目的の空港まで", F(A), u"キロ、  全飛行  距離の　", F(B),
                      u"/8　の　所まできました。 平均毎時380キロで飛行しています。出発から到着までの所要時間は何分ですか？"},
         .answer = F(A * 8 / (8 - B) * 60 / 380),
         .rounding = Rounding::Down},
        // value of today's catch
        {.box = "Text8(3)",
         .numbers = {Drawn(20, 50).times("1000"), Drawn(9, 5)},
         .question = {u" 漁（りょう）に　でた　おとうさん、昨日の重さの　", F(B),
                      u"/10　の漁でした。昨日は　キロ1000円、", F(A),
                      u"円で　売れました。 今日はキロ 900円です。今日の水あげは いくらになりますか？ "},
         .answer = F(A / 1000 * B / 10 * 900)},
        // sales of T-shirts in a cool summer
        {.box = "Text8(4)",
         .numbers = {Drawn(3, 5), Drawn(10, 20)},
         .question = {u" 冷夏でティシャツの売上枚数は　例年の　", F(A), u"/10 に　おちました。残った枚数 ", F(B),
                      u"枚を ３割引きの　７００円で　売りました。今年の合計売上金がくは　いくらになりましたか？（小数点以下切捨て）"},
         .answer = F(B * 10 / (10 - A) * 1000 * A / 10 + B * 700),
         .rounding = Rounding::Down},
        // monthly fuel cost of commuting
        {.box = "Text8(5)",
         .numbers = {Drawn(12, 10), Drawn(6, 9)},
         .question = {u"おとうさんは毎日 車で会社に通勤しています。会社まで　片道", F(A),
                      u"キロです。父の車は　リッター平均　", F(B),
                      u"キロ　はしります。一ヶ月２２日通うとして、ガソリン代はいくらになりますか。ガソリンは　１リッター95円です。？（小数点以下切捨て）"},
         .answer = F(A * 2 * 22 / B * 95),
         .rounding = Rounding::Down},
        // seconds allowed for the second half of a swim
        {.box = "Text8(6)",
         .numbers = {Drawn(20, 50), Derived(F(Down(50 / (A - 7) * 10) / 10))},
         .question = {u" スイミングスクールの　50ｍの　進級テストのタイムは", F(A),
                      u"秒　です。そうた君の　25ｍ折り返しまでの速度は　毎秒", F(B),
                      u"ｍでした。残り 25ｍを　何秒で泳げば合格しますか。(小数点以下は切捨）？"},
         .answer = F(A - 25 / B),
         .rounding = Rounding::Down},
        // metres before home plate that the throw wins
        {.box = "Text8(7)",
         .numbers = {Drawn(30, 60), Drawn(8, 31)},
         .question = {u"野球で　３塁ランナーが　ライトフライでタッチアップして　毎秒8mで ホームに走りました。同時にハヤテがホームに返球しました。３塁からホームベースまで　90フィート(27.43m)、ハヤテの返球距離は ",
                      F(A), u"ｍです。返球速度は毎秒 ", F(B),
                      u"ｍでした。ホームの何ｍ前でボールのほうが速く返球されたでしょう。（小数点以下切捨て）"},
         .answer = F((3.42875_x - A / B) * 8),
         .rounding = Rounding::Down},
        // metres per second of a runner
        {.box = "Text8(8)",
         .numbers = {Drawn(2, 8), Drawn(3, 5)},
         .question = {u"ドムガルトが　フットボール を　持ってタッチダウンを狙い　", F(A * B), u"ヤード　を ", F(B),
                      u" 秒　で 走りました。秒速　何メートル　で 走りましたか。小数点以下切捨（ヒント、１ヤードは　0.91m で　計算）　"},
         .answer = F(A * 0.91_x),
         .rounding = Rounding::Down},
        // minutes within which a rescue helicopter must arrive
        {.box = "Text8(9)",
         .numbers = {Drawn(3, 1), Drawn(9, 11)},
         .question = {u" 豪雨で中州に取り残された人が　", F(4 * A),
                      u"人　います。悪いことに　２７キロ上流のダムで放流をはじめました。水の速度は毎秒５ｍです。　救助へりが１回に　運べる人数は４人です。１回の救助時間は ",
                      F(B), u"分かかります。現場にへりは何分以内到着しないといけませんか。？"},
         .answer = F(90 - A * B)},
    };
    return kRows;
}

} // namespace sansu
