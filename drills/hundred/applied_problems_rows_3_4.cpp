// The word problems of board rows 2 and 3 (the answer boxes Text3 and Text4).
// Each text piece stays whole on its line, as the problem states it (with
// the readings of its kanji and signs in ruby marks), even where that makes
// the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows3To4()
{
    static constexpr AppliedProblem kRows[] = {
        // square metres of a schoolyard still to weed
        {.box = "Text3(0)",
         .numbers = {Drawn(50, 160), Drawn(5, 5)},
         .question = {u" 校庭《こうてい》の　面積《めんせき》が　", F(A), u" 平方《へいほう》メートルあります。 ", F(B),
                      u"/16 　草《くさ》むしりしました。残《のこ》り　何《なん》｜㎡《へいほうメートル》　で　終《お》わりますか。（小数点《しょうすうてん》以下《いか》は切捨《きりす》て）？  "},
         .answer = F(A - A * B / 16),
         .rounding = Rounding::Down},
        // pears taken by a thief
        {.box = "Text3(1)",
         .numbers = {Drawn(2, 1), Drawn(5, 3)},
         .question = {u"なしの　収穫《しゅうかく》時期《じき》に、なし園《えん》から　豊水《ほうすい》を全体《ぜんたい》の　", F(A), u"/10、盗《ぬす》まれました。台風《たいふう》で　全体《ぜんたい》の　",
                      F(B),
                      u"/20　が被害《ひがい》を　受《う》けました。台風《たいふう》でおちたのは　｜1200個《せんにひゃっこ》です。泥棒《どろぼう》は何個《なんこ》とって　いったでしょう。？　"},
         .answer = F(24000 / B * A / 10)},
        // height in centimetres of a person measured in shaku
        {.box = "Text3(2)",
         .numbers = {Drawn(4, 4)},
         .question = {u"｜１寸法師《いっすんぼうし》　は ｜3.03cm《さんてんれいさんセンチメートル》 です。　身《み》の丈《たけ》　", F(A),
                      u"尺《しゃく》の 人《ひと》は　身長《しんちょう》　何《なん》センチの人《ひと》でしょう。（ヒント、｜１寸＝０．１尺《いっすんは れいてんいちしゃく》です）　"},
         .answer = F(3.03_x * A * 10)},
        // square metres in tsubo
        {.box = "Text3(3)",
         .numbers = {Drawn(70, 90)},
         .question = {u" ｜６尺《ろくしゃく》は｜１間《いっけん》です。｜１間×１間《いっけん かける いっけん》は｜１坪《ひとつぼ》です。｜１尺《いっしゃく》は ｜30.3cm《さんじゅってんさんセンチメートル》です。｜１坪《ひとつぼ》は約《やく》｜３．３《さんてんさん》平方《へいほう》メートルです。　",
                      F(A), u"平方《へいほう》メートルは　何坪《なんつぼ》ですか。？（小数点《しょうすうてん》以下《いか》は切捨《きりす》て）"},
         .answer = F(A * 10 / 33),
         .rounding = Rounding::Down},
        // inside diameter of a pipe in millimetres
        {.box = "Text3(4)",
         .numbers = {Drawn(8, 1)},
         .question = {u" 水道管《すいどうかん》の内径《ないけい》　", F(A),
                      u"/8 インチ　の　内径《ないけい》は何《なん》ミリ(｜mm《ミリメートル》)ですか。小数点《しょうすうてん》以下《いか》は切捨《きりす》て             （ヒント、｜１インチ＝25.4mm《1インチは にじゅうごてんよんミリメートル》)"},
         .answer = F(A / 8 * 25.4_x),
         .rounding = Rounding::Down},
        // cross-section of a pipe in square millimetres
        {.box = "Text3(5)",
         .numbers = {Drawn(17, 4)},
         .question = {u" 水道管《すいどうかん》の内径《ないけい》 ", F(A),
                      u" ミリ(｜mm《ミリメートル》)の　面積《めんせき》（平方《へいほう》ミリ）を　求《もと》めてください。？（小数点《しょうすうてん》以下《いか》は切捨《きりす》て）　"},
         .answer = F(A * A * 3.14_x / 4),
         .rounding = Rounding::Down},
        // decilitres of water per second from a tap
        {.box = "Text3(6)",
         .numbers = {Drawn(50, 50), Drawn(3, 1)},
         .question = {u"水道《すいどう》の蛇口《じゃぐち》（じゃぐち）を　あけると　水《みず》が　｜１秒間《いちびょうかん》に", F(A),
                      u"センチの 速度《そくど》で流《なが》れます。管《かん》の内側《うちがわ》の面積《めんせき》は", F(B),
                      u"平方《へいほう》センチです。｜１秒間《いちびょうかん》に流《なが》れる水《みず》の量《りょう》は何《なん》デシリットルですか。？（ヒント、流量《りゅうりょう》｜＝《は》管《かん》の断面積《だんめんせき》｜×《かける》速度《そくど》。｜1dl=100cm3《1デシリットルは 100りっぽうセンチメートル》)　"},
         .answer = F(A * B / 100)},
        // litres in a bathtub
        {.box = "Text3(7)",
         .numbers = {Drawn(2, 6).times("10"), Drawn(6, 9).times("10")},
         .question = {u"浴槽《よくそう》（よくそう）のサイズは　たて", F(A), u"cm、よこ", F(B), u"cm、深《ふか》さ ", F(A),
                      u"cm、です。何《なん》リットル　ありますか？（｜１リットル=1000cm3《1リットルは 1000りっぽうセンチメートル》) "},
         .answer = F(A * B * A / 1000)},
        // minutes to fill a bathtub to 3/4
        {.box = "Text3(8)",
         .numbers = {Drawn(3, 1), Drawn(300, 250)},
         .question = {u"蛇口《じゃぐち》（じゃぐち）を　あけると、お湯《ゆ》が毎秒《まいびょう》　", F(A),
                      u" デシリットルでてきます。、浴槽《よくそう》の大《おお》きさは　", F(B),
                      u"リットルです。浴槽《よくそう》の ｜3/4《4ぶんの3》　まで　お湯《ゆ》を　いれます。何分間《なんぷんかん》でおわりますか。？（小数点《しょうすうてん》以下《いか》は切捨《きりす》て）"},
         .answer = F(B * 0.75_x / (A * 6)),
         .rounding = Rounding::Down},
        // minutes a runner has run
        {.box = "Text3(9)",
         .numbers = {Drawn(5, 10), Drawn(44, 1).times("1000")},
         .question = {u" ｜１時間《いちじかん》で　", F(A), u" キロ　走《はし》る　ランナーは ", F(B),
                      u"メートル　地点《ちてん》に います。ここまで何分《なんぷん》経過《けいか》（けいか）していますか？ （小数点《しょうすうてん》以下《いか》切捨《きりす》て） "},
         .answer = F(B / 1000 / A * 60),
         .rounding = Rounding::Down},

        // hits of a batter
        {.box = "Text4(0)",
         .numbers = {Drawn(250, 400), Drawn(80, 320).over(1000)},
         .question = {u" ハヤテの ここまでの　全打席《ぜんだせき》は ", F(A),
                      u" 回《かい》　です 。 そのうち　四《し》、死球《しきゅう》は　｜1/4《4ぶんの1》です。ここまでの打率《だりつ》は　", F(B),
                      u"です。ヒット数《すう》をもとめなさい。　（ヒント、全打数《ぜんだすう》は打席数《だせきすう》から　四死球《ししきゅう》を除《のぞ》く、　ヒットの数《かず》 ｜=《は》全打数《ぜんだすう》｜*《かける》打率《だりつ》）小数点《しょうすうてん》以下《いか》は切捨《きりす》てのこと。"},
         .answer = F(A * 0.75_x * B),
         .rounding = Rounding::Down},
        // how many times lighter a cut gem is than its rough stone
        {.box = "Text4(1)",
         .numbers = {Drawn(5, 2), Drawn(15, 10)},
         .question = {u" 重《おも》さ", F(A), u" キログラムの宝石《ほうせき》の原石《げんせき》を　加工《かこう》しました。仕上《しあ》がった宝石《ほうせき》は", F(B),
                      u" カラットです。宝石《ほうせき》の重《おも》さは　原石《げんせき》の重《おも》さの　何分《なんぶん》（X）の１に　なりますか。小数点《しょうすうてん》以下《いか》は切捨《きりす》て(ヒント、　１カラットは　｜０．２《れいてんに》グラム。Xは　分母《ぶんぼ》｜÷《わる》分子《ぶんし》｜＝《は》X　でもとめる。）"},
         .answer = F(A * 10000 / (B * 2)),
         .rounding = Rounding::Down},
        // generation number of a family line
        {.box = "Text4(2)",
         .numbers = {Drawn(300, 200), Drawn(10, 30)},
         .question = {u"田舎《いなか》のおじいさんの家《いえ》には家系図《かけいず》があります。", F(A),
                      u"年《ねん》前《まえ》から記入《きにゅう》してあります。　子孫《しそん》が平均《へいきん》　", F(B), u"才《さい》で　代替《だいが》わりしたとして。ぼくの父《ちち》が",
                      F(B - 29), u"年《ねん》後《ご》　あと跡《あと》を継《つ》ぐと、何代目《なんだいめ》になりますか。？（あまりは　いらない）"},
         .answer = F((A + B - 29) / B),
         .rounding = Rounding::Down},
        // seconds by which the faster walker wins
        {.box = "Text4(3)",
         .numbers = {Drawn(5, 13).over(10), Drawn(10, 30).over(10)},
         .question = {u"　｜０３年《れいさんねん》｜９月《くがつ》｜１６日《じゅうろくにち》。毎秒《まいびょう》", F(A), u"ｍ　歩《ある》く姉《あね》と、毎時《まいじ》 ", F(B),
                      u"キロで　歩《ある》く妹《いもうと》が、駅《えき》から　同時《どうじ》に歩《ある》き出《だ》して、２００メートル先《さき》の　タイガースの優勝《ゆうしょう》セール会場《かいじょう》にむかいました。何秒《なんびょう》差《さ》で姉《あね》が　かちましたか。？ （あまりは　いらない）"},
         .answer = F(200 / (B * 1000 / 3600) - 200 / A),
         .rounding = Rounding::Down},
        // days for a ship to reach an island
        {.box = "Text4(4)",
         .numbers = {Drawn(20, 10).over(10), Drawn(9, 90)},
         .question = {u"宝島《たからじま》まで ", F(A * B * 24), u" 海里《かいり》です。海賊船《かいぞくせん》の速度《そくど》は　毎時《まいじ》　", F(A),
                      u"　ノットです。何日《なんにち》で　着《つ》きますか。｜１海里《いっかいり》は ｜1.852Km《いってんはちごにキロメートル》,１ノットは｜1.852Km/h《いってんはちごにキロメートル まいじ》"},
         .answer = F(B)},
        // kilometres per hour of an airship
        {.box = "Text4(5)",
         .numbers = {Drawn(9, 3), Drawn(12, 5).times("24")},
         .question = {u" 飛行船《ひこうせん》は　", F(A), u"日《にち》で ", F(A * B),
                      u" マイル　はなれた　ところを　とんでいます。｜１時間《いちじかん》で何《なん》キロ　とんだでしょう。？（ヒント、１マイルは　約《やく》｜1.6 Km《いってんろくキロメートル》　です)"},
         .answer = F(B * 1.6_x / 24)},
        // kilometres per hour of a procession
        {.box = "Text4(6)",
         .numbers = {Drawn(2, 7).over(10).times("8"), Drawn(19, 10)},
         .question = {u" 大名《だいみょう》行列《ぎょうれつ》が　江戸《えど》から　", F(A * B),
                      u" 里《り》はなれた　お国《くに》にむかいました。｜１日《いちにち》の ｜1/3《3ぶんの1》は　平均《へいきん》　歩《ある》いています。　", F(B),
                      u" 日《にち》　かかりました。｜１時間《いちじかん》に何《なん》キロ　あるきましたか。？(ヒント、｜１里 = 3.93 Km《いちりは さんてんきゅうさんキロメートル》)　"},
         .answer = F(A * 3.93_x / 8)},
        // litres to refill the tank after a drive
        {.box = "Text4(7)",
         .numbers = {Drawn(20, 30), Drawn(5, 8)},
         .question = {u"休日《きゅうじつ》にドライブにいきました。全走行距離《ぜんそうこうきょり》　", F(A * B), u"Kmです。パパの車《くるま》はリッター", F(B),
                      u"Km　はしります。出《で》かける前《まえ》", F(B * 5),
                      u"Km走《はし》ってました、帰《かえ》ってきてからガソリンを満《まん》タンにいれると何《なん》リットルはいったでしょう。？"},
         .answer = F(A + 5)},
        // money saved by buying fuel at the far station
        {.box = "Text4(8)",
         .numbers = {Drawn(12, 93), Drawn(35, 30)},
         .question = {u"レギュラーガソリンは　近《ちか》くの店《みせ》では　１リッター　", F(A), u"円《えん》です。 遠《とお》くの店《みせ》では ", F(A - 4),
                      u"円《えん》です。距離《きょり》は 片道《かたみち》　５キロ　ちがいます。車《くるま》は１リッター　｜10Km《じゅうキロメートル》 はしります。　", F(B),
                      u"リッター入《い》れました。遠《とお》くの店《みせ》でいれると　いくら得《とく》でしょうか ？ "},
         .answer = F(B * 4 - (A - 4))},
        // building cost in units of 10 000 yen
        {.box = "Text4(9)",
         .numbers = {Drawn(15, 30), Drawn(25, 45)},
         .question = {u" ｜１階《いっかい》と、｜2階《にかい》を　あわせた、のべ床面積《ゆかめんせき》 ", F(A * 3.3_x),
                      u"平方《へいほう》メートル　の　家《いえ》を、父《ちち》と母《はは》が ｜25年《にじゅうごねん》ローンで　購入《こうにゅう》しました。｜１坪《ひとつぼ》当《あ》たり", F(B),
                      u"万円《まんえん》　です。総建築費《そうけんちくひ》は　何万円《なんまんえん》に なりますか？（｜1坪《ひとつぼ》｜＝《は》　｜3.3㎡《さんてんさんへいほうメートル》　）"},
         .answer = F(A * B)},
    };
    return kRows;
}

} // namespace sansu
