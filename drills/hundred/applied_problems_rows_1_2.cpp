// The word problems of board rows 0 and 1 (the answer boxes Text1 and Text2).
// Each text piece stays whole on its line, as the problem states it (with
// the readings of its kanji and signs in ruby marks), even where that makes
// the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows1To2()
{
    static constexpr AppliedProblem kRows[] = {
        // metres left to cross a bridge
        {.box = "Text1(0)",
         .numbers = {Drawn(5, 1), Drawn(3, 1)},
         .question = {u"田舎《いなか》の橋《はし》は　", F(A), u"／5　｜Km《キロメートル》 あります。おばあちゃんは 橋《はし》の", F(B),
                      u"／4の　所《ところ》　まできました。あと何《なん》メートルで　わたれますか。　 ？"},
         .answer = F(A / 5 * 1000 - A / 5 * (B / 4) * 1000)},
        // a fraction of a sum of money, in units of 100 million yen
        {.box = "Text1(1)",
         .numbers = {Drawn(9, 1), Drawn(9, 1)},
         .question = {F(A), u"  兆円《ちょうえん》の　", F(B), u"／50は　何億円《なんおくえん》になりますか？"},
         .answer = F(A * 10000 * B / 50)},
        // a sum divided by a fraction
        {.box = "Text1(2)",
         .numbers = {Drawn(9, 1).times("100"), Drawn(9, 1)},
         .question = {u" ", F(A * B), u" 万円《まんえん》を　", F(B), u"／4で　わると 何万円《なんまんえん》になりますか？　"},
         .answer = F(4 * A)},
        // value of beef sold, in thousands of yen
        {.box = "Text1(3)",
         .numbers = {Drawn(80, 10), Drawn(5, 4)},
         .question = {u"重《おも》さ　", F(A), u"　キロの　牛肉《ぎゅうにく》を　", F(B),
                      u"／10、売上《うりあげ》ました。１キロ　2000円《えん》　です。何《なん》キロ円《えん》　売《う》りましたか。？"},
         .answer = F(A * B / 10 * 2)},
        // sheets of copy paper used
        {.box = "Text1(4)",
         .numbers = {Drawn(99, 100).times("10"), Drawn(4, 1)},
         .question = {F(A), u"枚《まい》の　コピー用紙《ようし》 が　今日《きょう》  ", F(B), u"／5　消費《しょうひ》されました。何《なん》枚《まい》つかわれましたか　？"},
         .answer = F(A * B / 5)},
        // land sold, in tsubo
        {.box = "Text1(5)",
         .numbers = {Drawn(100, 100), Drawn(5, 5)},
         .question = {u" ", F(A * B), u" 坪《つぼ》（つぼ）の　土地《とち》が　2／", F(B), u"  うれました。何《なん》坪《つぼ》うれましたか？"},
         .answer = F(2 * A)},
        // bucket scoops per minute to keep a yacht afloat
        {.box = "Text1(6)",
         .numbers = {Drawn(100, 20), Drawn(5, 5)},
         .question = {u"ヨットに浸水《しんすい》してくる水《みず》は 毎時《まいじ》　", F(A * 60),
                      u" リットルです。　バケツでかきだせる量《りょう》は　｜１回《いっかい》に　", F(B),
                      u" リットル　です。ヨットが　沈《しず》まない　ためには　｜１分間《いっぷんかん》に何回《なんかい》　以上《いじょう》かきだせば良《よ》いでしょう。？　"},
         .answer = F(Down(A / B) + 1)},
        // decilitres in the unbroken bottles
        {.box = "Text1(7)",
         .numbers = {Drawn(6, 4), Drawn(19, 10)},
         .question = {u"平均《へいきん》　", F(A), u" デシリットルのボトルが　たなに　", F(B),
                      u"本《ほん》　ありました。地震《じしん》で　｜3/4《4ぶんの3》 落《お》ちてわれました。無事《ぶじ》なのは　何《なん》デシリットルに　なりますか？"},
         .answer = F(A * B * 0.25_x)},
        // days left for a spaceship
        {.box = "Text1(8)",
         .numbers = {Drawn(5, 10), Drawn(199, 100)},
         .question = {u"宇宙船《うちゅうせん》は　地球《ちきゅう》に向《むか》っています。出発《しゅっぱつ》してから　", F(A), u"／15 の地点《ちてん》まで　", F(B),
                      u"日《にち》　で来《き》ました。このまま順調《じゅんちょう》にすすむと、あと何日《なんにち》で地球《ちきゅう》に到着《とうちゃく》しますか。(小数点《しょうすうてん》以下《いか》は　切捨《きりす》て）"},
         .answer = F(Down(B * 15 / A) - B)},
        // pocket money brought on a trip, in dollars
        {.box = "Text1(9)",
         .numbers = {Drawn(3, 3), Drawn(5, 4).times("100")},
         .question = {u" 夏休《なつやす》みに　｜7日《なのか》滞在《たいざい》（たいざい）予定《よてい》で　ハワイにきました。｜3日《みっか》で　　こずかいの　", F(A),
                      u"／７を　つかいました。残高《ざんだか》　", F(B),
                      u"ドルです。持《も》ってきた　こずかいは　何《なん》ドルでしょう？(小数点《しょうすうてん》以下《いか》は　切捨《きりす》て）"},
         .answer = F(B * 7 / (7 - A)),
         .rounding = Rounding::Down},

        // metres of string left after a cut
        {.box = "Text2(0)",
         .numbers = {Drawn(79, 40), Drawn(95, 5)},
         .question = {u" 長《なが》さ  ", F(A), u" ｜メートル(m)《メートル》の ひも　を　", F(B),
                      u" /160  のところで切《き》りました。残《のこ》りは　何《なん》メートル　に　なりますか？（少数点《しょうすうてん》以下《いか》切捨《きりす》て）　"},
         .answer = F(A * (160 - B) / 160),
         .rounding = Rounding::Down},
        // floor area of a round tank from its circumference
        {.box = "Text2(1)",
         .numbers = {Drawn(9, 1), Drawn(9, 1)},
         .question = {u" ", F(A * 3.14_x + B), u"｜メートル（m）《メートル》の　ひもで　タンクの　円周《えんしゅう》を　はかったところ　", F(B),
                      u"　メートル　あまりました。 この　タンクの　底面積《ていめんせき》は　何《なん》平方《へいほう》メートルですか？　(円周率《えんしゅうりつ》は　｜3.14《さんてんいちよん》 ）　"},
         .answer = F(HalfEven(A * A * 3.14_x) / 4),
         .rounding = Rounding::Down},
        // metres driven in some minutes
        {.box = "Text2(2)",
         .numbers = {Drawn(99, 50), Drawn(7, 3)},
         .question = {u" 時速《じそく》　", F(A), u"キロ（｜Km《キロメートル》）で　走《はし》る車《くるま》は　", F(B),
                      u"分《ふん》　たつと　何《なん》｜メートル(m)《メートル》すすんでいますか。？（少数点《しょうすうてん》以下《いか》切捨《きりす》て）　"},
         .answer = F(A * 1000 * B / 60),
         .rounding = Rounding::Down},
        // area of a room measured in shaku, in square metres
        {.box = "Text2(3)",
         .numbers = {Drawn(9, 10), Drawn(9, 10)},
         .question = {u" たて", F(A), u" 尺《しゃく》、よこ　", F(B),
                      u" 尺《しゃく》、の　部屋《へや》は何《なん》平方《へいほう》メートル(｜㎡《へいほうメートル》）に　なりますか？（｜１尺《いっしゃく》は ｜0.3m《れいてんさんメートル》として）"},
         .answer = F(A * 0.3_x * B * 0.3_x)},
        // round-trip distance from two driving times
        {.box = "Text2(4)",
         .numbers = {Drawn(29, 30), Drawn(29, 30)},
         .question = {u" 六本木《ろっぽんぎ》ヒルズに　行《い》くのに　車《くるま》で　", F(A), u"　分《ふん》　２３秒《びょう》　帰《かえ》りは　　", F(B),
                      u"　分《ふん》　３７秒《びょう》　かかりました。車《くるま》の平均《へいきん》速度《そくど》は　毎時《まいじ》", F(B - 20),
                      u"キロメートル　でした。　往復《おうふく》　何《なん》キロ　ありましたか(小数点《しょうすうてん》以下《いか》は　切捨《きりす》て）"},
         .answer = F((A + B + 1) * (B - 20) / 60),
         .rounding = Rounding::Down},
        // floor area of a house measured in ken, in square metres
        {.box = "Text2(5)",
         .numbers = {Drawn(4, 4), Drawn(4, 4)},
         .question = {u" 新築《しんちく》の家《いえ》は　縦《たて》　", F(A), u"間《けん》（けん）、横《よこ》　", F(B),
                      u"間《けん》　です。何《なん》平方《へいほう》メートルの広《ひろ》さになりますか。     （ヒント、｜１間《いっけん》四方《しほう》は　｜１坪《ひとつぼ》です、｜１坪《ひとつぼ》 は ｜3.3㎡《さんてんさんへいほうメートル》、）"},
         .answer = F(A * B * 3.3_x)},
        // area of a house in tsubo
        {.box = "Text2(6)",
         .numbers = {Drawn(19, 30).times("3.3")},
         .question = {u" ぼくの家《いえ》は　", F(A),
                      u" 平方《へいほう》メートルです。 ｜１坪《ひとつぼ》は　約《やく》｜３．３《さんてんさん》平方《へいほう》メートルです。ぼくの家《いえ》の　面積《めんせき》は　何坪《なんつぼ》ですか"},
         .answer = F(A / 3.3_x)},
        // tatami mats that cover a dojo
        {.box = "Text2(7)",
         .numbers = {Drawn(5, 5), Drawn(5, 5)},
         .question = {u" 柔道《じゅうどう》の　道場《どうじょう》は　縦《たて》　", F(A), u" 間《けん》、横《よこ》 ", F(B),
                      u" 間《けん》です。      床《ゆか》に全部《ぜんぶ》　タタミをひくと　何枚《なんまい》　ひけますか。（｜１坪《ひとつぼ》は　たたみ｜２枚《にまい》）"},
         .answer = F(A * B * 2)},
        // feet in millimetres
        {.box = "Text2(8)",
         .numbers = {Drawn(9, 1)},
         .question = {u" 1フートは　１２インチ　です。 ", F(A),
                      u"フートは　何《なん》ミリ(｜mm《ミリメートル》)ですか？（ヒント、１インチは ｜25.4mm《にじゅうごてんよんミリメートル》）"},
         .answer = F(A * 12 * 25.4_x),
         .rounding = Rounding::Down},
        // yards in metres
        {.box = "Text2(9)",
         .numbers = {Drawn(120, 181)},
         .question = {u"ゴルフの練習場《れんしゅうじょう》は　奥《おく》のネットまで ", F(A),
                      u"ヤードあります。　何《なん》メートル　ありますか。（小数点《しょうすうてん》以下《いか》は切捨《きりす》て）　（ヒント、｜１ヤード＝３６インチ《1ヤードは 36インチ》）"},
         .answer = F(HalfEven(A * 36 * 2.54_x) / 100),
         .rounding = Rounding::Down},
    };
    return kRows;
}

} // namespace sansu
