// The word problems of board rows 6 and 7 (the answer boxes Text7 and Text8).
// Each text piece stays whole on its line, as the problem states it (with
// the readings of its kanji and signs in ruby marks), even where that makes
// the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

// Hands out a view of one table built at compile time, so a call draws no numbers and computes no
// answers. Question and answer are separate formulas over the same numbers, and nothing here ties
// them together: a figure changed in the wording must be carried into the answer by hand. In
// Text8(9), 27 km at 5 m/s takes 5400 seconds, which is the 90 minutes in the answer, and 4 * A
// people at four per trip need A trips. With A = 3 and B = 20 that leaves 90 - 60 = 30 minutes.
std::span<const AppliedProblem, 20> AppliedProblemsRows7To8()
{
    // The 10.204082 in Text7(8) is 100 / 9.8 rounded up: 980 hPa gives just over 10000 and rounds
    // down to 10000, while 10.204081 would end at 9999. Text8(2) divides by 8 - B and Text8(4) by
    // 10 - A, so those numbers must stay below 8 and 10. Text8(6) derives B from A, cut to one
    // decimal, to keep the pace near the time limit: A = 30 gives 50 / 23, so 2.1, and 30 - 25 /
    // 2.1 rounds down to 18. In Text8(7), 3.42875 is 27.43 / 8, the runner's seconds to home.
    static constexpr AppliedProblem kRows[] = {
        // minutes between the times of two routes
        {.box = "Text7(0)",
         .numbers = {Drawn(3, 2), Drawn(3, 3)},
         .question = {u"山《やま》に登《のぼ》るのに　道《みち》が分《わ》かれています。ルートＡは　", F(A), u" キロ、歩《ある》く速度《そくど》は", F(A - 1.5_x),
                      u"キロです。ルートＢは ", F(B), u" キロで、速度《そくど》は", F(B - 1.5_x),
                      u"キロ です。  かかる  時間《じかん》差《さ》は　何分《なんぷん》ですか　　(小数点《しょうすうてん》以下《いか》は切捨《きりす》て）？"},
         .answer = F(Abs(A / (A - 1.5_x) - B / (B - 1.5_x)) * 60),
         .rounding = Rounding::Down},
        // kilometres left to the destination
        {.box = "Text7(1)",
         .numbers = {Drawn(3, 2), Drawn(9, 35)},
         .question = {u" 家族《かぞく》で　温泉《おんせん》に　行《い》きました。目的地《もくてきち》まで　｜3/4《4ぶんの3》 の　地点《ちてん》まで　きました。ここまで　", F(A),
                      u" 時間《じかん》で　到着《とうちゃく》しました。平均《へいきん》時速《じそく》　", F(B),
                      u"キロ　ではしります。目的地《もくてきち》まで　あと何《なん》キロでしょう。？(小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(A * B / 3),
         .rounding = Rounding::Down},
        // how many times larger grandfather's land is
        {.box = "Text7(2)",
         .numbers = {Drawn(9, 1).over(100), Drawn(30, 30)},
         .question = {u"田舎《いなか》の　おじいさんは", F(A * B),
                      u"反《たん》（たん）の田畑《たはた》を持《も》っています。｜1反《いったん》は　｜300坪《さんびゃくつぼ》　です。　、  おじいさんは　私《わたし》の家《いえ》　", F(B),
                      u"　坪《つぼ》の　何倍《なんばい》の土地《とち》を　もっていますか？　"},
         .answer = F(300 * A)},
        // kilograms of body fat
        {.box = "Text7(3)",
         .numbers = {Drawn(20, 55), Drawn(7, 24)},
         .question = {u"体重《たいじゅう》　", F(A), u" キロ　の　ママの　体脂肪《たいしぼう》は　", F(B),
                      u"パーセント です。ママの　脂肪《しぼう》の重《おも》さはいくらですか？ "},
         .answer = F(A * B / 100)},
        // koku expressed in gō
        {.box = "Text7(4)",
         .numbers = {Drawn(5, 5)},
         .question = {u" ｜1石《いっこく》（こく）は　体積《たいせき》の単位《たんい》です。お米《こめ》　｜１石《いっこく》は｜１０斗《じゅっと》（と）です。一斗《いっと》は｜１０升《じゅっしょう》、｜１合《いちごう》は ｜0.1升《れいてんいちしょう》です。　",
                      F(A), u"石《こく》は　何合《なんごう》ですか ？"},
         .answer = F(A * 1000)},
        // koku of rice eaten by a family
        {.box = "Text7(5)",
         .numbers = {Drawn(65, 300), Drawn(5, 3)},
         .question = {u"　私《わたし》の家《いえ》は　", F(B), u"人《にん》　で　｜１日《いちにち》　", F(B), u"合《ごう》の　お米《こめ》をたべます。　", F(A),
                      u" 日《にち》では　何石《なんごく》　たべますか ？(ヒント、｜１石＝１００升＝１０００合《いっこくは ひゃくしょうは せんごう》）"},
         .answer = F(B * A / 1000)},
        // people a domain could feed, in units of 10 000
        {.box = "Text7(6)",
         .numbers = {Drawn(90, 11), Drawn(400, 600)},
         .question = {u"　", F(A), u" 万石《まんごく》の　大名《だいみょう》は　｜1人《ひとり》、｜1年《いちねん》分《ぶん》の　お米《こめ》の　消費量《しょうひりょう》 ", F(B),
                      u"合《ごう》として、年間《ねんかん》　何万人《なんまんにん》分《ぶん》を　領地《りょうち》で収穫《しゅうかく》できたでしょう(ヒント、｜１石＝１００升＝１０００合《いっこくは ひゃくしょうは せんごう》）"},
         .answer = F(A / (B / 1000)),
         .rounding = Rounding::Down},
        // newtons in kilograms
        {.box = "Text7(7)",
         .numbers = {Drawn(95, 5)},
         .question = {u"重《おも》さの単位《たんい》　｜１Ｎ《1ニュートン》（ニュートン）は　｜0.102 Kg《れいてんいちれいにキログラム》 です。｜１ＫＮ《1キロニュートン》(キロニュートン）は　｜0.102 t《れいてんいちれいにトン》 です。 　",
                      F(A), u"｜Ｎ《ニュートン》　は　何《なん》キロ　ですか。？            　　　(ニュートンは　重《おも》さの国際《こくさい》単位《たんい》です）　"},
         .answer = F(A * 0.102_x)},
        // hectopascals in kilograms per square metre
        {.box = "Text7(8)",
         .numbers = {Drawn(40, 980)},
         .question = {u"天気予報《てんきよほう》のお姉《ねえ》さんが使《つか》う　", F(A),
                      u" ｜hPa《ヘクトパスカル》　(ヘクトパスカル）は　何《なん》 ｜Kg/㎡《キログラム まい へいほうメートル》　ですか。  　　　ヘクトは　10を｜２回《にかい》かけることです。パスカル(Pa)は　圧力《あつりょく》の単位《たんい》です。　　｜(1Pa=1N/㎡　　　=1/9.8Kg/㎡　=1/100hPa)《(1パスカルは 1へいほうメートル あたり 1ニュートン、 9.8ぶんの1 キログラム まい へいほうメートル、 100ぶんの1 ヘクトパスカル)》 "},
         .answer = F(A * 10.204082_x),
         .rounding = Rounding::Down},
        // occupancy of a train in percent
        {.box = "Text7(9)",
         .numbers = {Drawn(150, 300), Drawn(150, 300)},
         .question = {u" 通勤《つうきん》電車《でんしゃ》に　乗客《じょうきゃく》が　", F(A), u"人《にん》　乗《の》っています。乗車定員《じょうしゃていいん》は　", F(B),
                      u" 人《にん》　です。乗車率《じょうしゃりつ》 何《なん》パーセントかを求《もと》めてください。小数点《しょうすうてん》以下《いか》は切捨《きりす》て　(ヒント、   乗車率《じょうしゃりつ》｜＝《は》乗員《じょういん》｜×１００ ÷《かける 100 わる》 定員《ていいん》） "},
         .answer = F(A * 100 / B),
         .rounding = Rounding::Down},

        // tonnes of water in a tank filled to 3/4
        {.box = "Text8(0)",
         .numbers = {Drawn(4, 2), Drawn(5, 1)},
         .question = {u"四角《しかく》のタンクに　水《みず》が　入《はい》っています。タンクの大《おお》きさは　縦《たて》、横《よこ》　", F(A),
                      u" メートルです。高《たか》さは　 ", F(B),
                      u"メートルです。　水深《すいしん》は　｜３／４《4ぶんの3》　です。      水《みず》の重《おも》さは　何《なん》トンですか？（ヒント、水《みず》の重《おも》さ　｜１立方メートル《1りっぽうメートル》は　１トンです） "},
         .answer = F(A * A * B * 0.75_x)},
        // projected wins over 140 games
        {.box = "Text8(1)",
         .numbers = {Drawn(15, 71), Drawn(10, 40)},
         .question = {u"プロ野球《やきゅう》の試合《しあい》　今日《きょう》で ", F(A), u" 試合《しあい》、終《お》わりました。ここまでの 勝利数《しょうりすう》は　", F(B),
                      u"です。このままの勝率《しょうりつ》で進《すす》むとして、全《ぜん》｜140試合《ひゃくよんじゅっしあい》終了時《しゅうりょうじ》の　予想《よそう》勝利数《しょうりすう》を　もとめなさい。？　（小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(B / A * 140),
         .rounding = Rounding::Down},
        // total flight time in minutes
        {.box = "Text8(2)",
         .numbers = {Drawn(50, 70), Drawn(4, 4)},
         .question = {u"飛行機《ひこうき》は　目的《もくてき》の空港《くうこう》まで", F(A), u"キロ、  全《ぜん》飛行《ひこう》  距離《きょり》の　", F(B),
                      u"/8　の　所《ところ》まできました。 平均《へいきん》毎時《まいじ》380キロで飛行《ひこう》しています。出発《しゅっぱつ》から到着《とうちゃく》までの所要時間《しょようじかん》は何分《なんぷん》ですか？"},
         .answer = F(A * 8 / (8 - B) * 60 / 380),
         .rounding = Rounding::Down},
        // value of today's catch
        {.box = "Text8(3)",
         .numbers = {Drawn(20, 50).times("1000"), Drawn(9, 5)},
         .question = {u" 漁《りょう》（りょう）に　でた　おとうさん、昨日《きのう》の重《おも》さの　", F(B),
                      u"/10　の漁《りょう》でした。昨日《きのう》は　キロ｜1000円《せんえん》、", F(A),
                      u"円《えん》で　売《う》れました。 今日《きょう》はキロ ｜900円《きゅうひゃくえん》です。今日《きょう》の水《みず》あげは いくらになりますか？ "},
         .answer = F(A / 1000 * B / 10 * 900)},
        // sales of T-shirts in a cool summer
        {.box = "Text8(4)",
         .numbers = {Drawn(3, 5), Drawn(10, 20)},
         .question = {u" 冷夏《れいか》でティシャツの売上《うりあげ》枚数《まいすう》は　例年《れいねん》の　", F(A), u"/10 に　おちました。残《のこ》った枚数《まいすう》 ", F(B),
                      u"枚《まい》を ｜３割《さんわり》引《び》きの　｜７００円《ななひゃくえん》で　売《う》りました。今年《ことし》の合計《ごうけい》売上《うりあげ》金《きん》がくは　いくらになりましたか？（小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(B * 10 / (10 - A) * 1000 * A / 10 + B * 700),
         .rounding = Rounding::Down},
        // monthly fuel cost of commuting
        {.box = "Text8(5)",
         .numbers = {Drawn(12, 10), Drawn(6, 9)},
         .question = {u"おとうさんは毎日《まいにち》 車《くるま》で会社《かいしゃ》に通勤《つうきん》しています。会社《かいしゃ》まで　片道《かたみち》", F(A),
                      u"キロです。父《ちち》の車《くるま》は　リッター平均《へいきん》　", F(B),
                      u"キロ　はしります。｜一ヶ月《いっかげつ》｜２２日《にじゅうににち》通《かよ》うとして、ガソリン代《だい》はいくらになりますか。ガソリンは　１リッター｜95円《きゅうじゅうごえん》です。？（小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(A * 2 * 22 / B * 95),
         .rounding = Rounding::Down},
        // seconds allowed for the second half of a swim
        {.box = "Text8(6)",
         .numbers = {Drawn(20, 50), Derived(F(Down(50 / (A - 7) * 10) / 10))},
         .question = {u" スイミングスクールの　｜50ｍ《ごじゅうメートル》の　進級《しんきゅう》テストのタイムは", F(A),
                      u"秒《びょう》　です。そうた君《くん》の　｜25ｍ《にじゅうごメートル》折《お》り返《かえ》しまでの速度《そくど》は　毎秒《まいびょう》", F(B),
                      u"ｍでした。残《のこ》り ｜25ｍ《にじゅうごメートル》を　何秒《なんびょう》で泳《およ》げば合格《ごうかく》しますか。(小数点《しょうすうてん》以下《いか》は切捨《きりすて》）？"},
         .answer = F(A - 25 / B),
         .rounding = Rounding::Down},
        // metres before home plate that the throw wins
        {.box = "Text8(7)",
         .numbers = {Drawn(30, 60), Drawn(8, 31)},
         .question = {u"野球《やきゅう》で　｜３塁《さんるい》ランナーが　ライトフライでタッチアップして　毎秒《まいびょう》｜8m《はちメートル》で ホームに走《はし》りました。同時《どうじ》にハヤテがホームに返球《へんきゅう》しました。｜３塁《さんるい》からホームベースまで　90フィート(｜27.43m《にじゅうななてんよんさんメートル》)、ハヤテの返球《へんきゅう》距離《きょり》は ",
                      F(A), u"ｍです。返球《へんきゅう》速度《そくど》は毎秒《まいびょう》 ", F(B),
                      u"ｍでした。ホームの何《なん》｜ｍ《メートル》前《まえ》でボールのほうが速《はや》く返球《へんきゅう》されたでしょう。（小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F((3.42875_x - A / B) * 8),
         .rounding = Rounding::Down},
        // metres per second of a runner
        {.box = "Text8(8)",
         .numbers = {Drawn(2, 8), Drawn(3, 5)},
         .question = {u"ドムガルトが　フットボール を　持《も》ってタッチダウンを狙《ねら》い　", F(A * B), u"ヤード　を ", F(B),
                      u" 秒《びょう》　で 走《はし》りました。秒速《びょうそく》　何《なん》メートル　で 走《はし》りましたか。小数点《しょうすうてん》以下《いか》切捨《きりすて》（ヒント、１ヤードは　｜0.91m《れいてんきゅういちメートル》 で　計算《けいさん》）　"},
         .answer = F(A * 0.91_x),
         .rounding = Rounding::Down},
        // minutes within which a rescue helicopter must arrive
        {.box = "Text8(9)",
         .numbers = {Drawn(3, 1), Drawn(9, 11)},
         .question = {u" 豪雨《ごうう》で中州《なかす》に取《と》り残《のこ》された人《ひと》が　", F(4 * A),
                      u"人《にん》　います。悪《わる》いことに　２７キロ上流《じょうりゅう》のダムで放流《ほうりゅう》をはじめました。水《みず》の速度《そくど》は毎秒《まいびょう》｜５ｍ《ごメートル》です。　救助《きゅうじょ》へりが｜１回《いっかい》に　運《はこ》べる人数《にんずう》は｜４人《よにん》です。｜１回《いっかい》の救助《きゅうじょ》時間《じかん》は ",
                      F(B), u"分《ふん》かかります。現場《げんば》にへりは何分《なんぷん》以内《いない》到着《とうちゃく》しないといけませんか。？"},
         .answer = F(90 - A * B)},
    };
    // The array turns into a span whose length is part of its type, so adding or dropping a
    // problem stops the build until the 20 in the return type, here and in the declaration, is
    // changed too. The span owns nothing and only points at the table. The table must therefore
    // stay static, because a plain local array would be gone once the function returned and leave
    // the caller with a dangling view. Repeated calls give views of the same entries.
    return kRows;
}

} // namespace sansu
