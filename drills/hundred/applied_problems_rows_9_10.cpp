// The word problems of board rows 8 and 9 (the answer boxes Text9 and Text10).
// Each text piece stays whole on its line, as the problem states it (with
// the readings of its kanji and signs in ruby marks), even where that makes
// the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows9To10()
{
    static constexpr AppliedProblem kRows[] = {
        // pass rate of my school in percent
        {.box = "Text9(0)",
         .numbers = {Drawn(30, 150), Drawn(20, 60)},
         .question = {u" 試験《しけん》会場《かいじょう》に 生徒《せいと》が　", F(A), u" 人《にん》です。　そのうち 他校《たこう》の生徒《せいと》は", F(B),
                      u"パーセントです。 私《わたし》の学校《がっこう》の生徒《せいと》の合格者《ごうかくしゃ》は｜24人《にじゅうよにん》です。私《わたし》の学校《がっこう》の生徒《せいと》の合格率《ごうかくりつ》は何《なん》パーセントですか ？(小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(24 / (A * (100 - B) / 100) * 100),
         .rounding = Rounding::Down},
        // motor speed at the other mains frequency
        {.box = "Text9(1)",
         .numbers = {Drawn(2900, 101)},
         .question = {u"私《わたし》の住《す》んでいる町《まち》の　電気《でんき》は　50サイクルです。隣《となり》の町《まち》は　60サイクルです。4Pと書《か》いてある　モーターは私《わたし》の町《まち》では　毎分《まいふん》｜1500回転《せんごひゃっかいてん》、隣《となり》の町《まち》は毎分《まいふん》｜1800回転《せんはっぴゃっかいてん》です。私《わたし》の町《まち》で",
                      F(A), u"回転《かいてん》するモーターが付《つ》いている製品《せいひん》は、隣町《となりまち》では毎分《まいふん》何回転《なんかいてん》しますか。？(小数点《しょうすうてん》以下《いか》切捨《きりす》て）"},
         .answer = F(A * 1.2_x),
         .rounding = Rounding::Down},
        // hundredths of a second a clock gains per hour
        {.box = "Text9(2)",
         .numbers = {Drawn(9, 10), Drawn(10, 10).timesA()},
         .question = {u"私《わたし》の家《いえ》の柱時計《はしらどけい》は　", F(B), u"日《にち》で", F(A),
                      u"分《ふん》すすみます。｜1時間《いちじかん》で ｜１００分の何秒《ひゃくぶんの なんびょう》進《すす》みますか。？(答《こた》えの小数点《しょうすうてん》以下《いか》は切捨《きりす》て）"},
         .answer = F(A / B * 60 / 24 * 100),
         .rounding = Rounding::Down},
        // grams of a sphere of water
        {.box = "Text9(3)",
         .numbers = {Drawn(9, 3)},
         .question = {u"水《みず》の球《たま》　の径《けい》（Ｄ）が　", F(A),
                      u"ｃｍ　としたら　重《おも》さは　何《なん》グラムですか。？(ヒント　球《きゅう》の体積《たいせき》は　｜(3.14÷6)×D×D×D《(さんてんいちよん わる 6) かける D かける D かける D》 、水《みず》　｜1cc《1シーシー》 は　｜１ｇ《1グラム》です　)小数点《しょうすうてん》以下《いか》は切捨《きりす》て　"},
         .answer = F(3.14_x / 6 * A * A * A),
         .rounding = Rounding::Down},
        // grams of an iron ball
        {.box = "Text9(4)",
         .numbers = {Drawn(10, 1)},
         .question = {u" パチンコの玉《たま》の径《けい》（Ｄ）が　", F(A),
                      u" ｃｍ　としたら重《おも》さは　何《なん》グラムですか。？(ヒント　球《きゅう》の体積《たいせき》は　｜(3.14÷6)×D×D×D《(さんてんいちよん わる 6) かける D かける D かける D》 、鉄《てつ》の重《おも》さは水《みず》の ｜7.85倍《ななてんはちごばい》です)小数点《しょうすうてん》以下《いか》は切捨《きりす》て"},
         .answer = F(3.14_x / 6 * A * A * A * 7.85_x),
         .rounding = Rounding::Down},
        // grams of the whole from a known fraction
        {.box = "Text9(5)",
         .numbers = {Drawn(50, 50).times("10"), Drawn(4, 1).over(10)},
         .question = {u"朝《あさ》 ｜7時《しちじ》、トイレに入《はい》り、検便《けんべん》のため　いやいや　全体《ぜんたい》の　", F(A), u"｜分　１《ぶんの いち》、　", F(B),
                      u"グラムを　とり　学校《がっこう》にもっていきました。全体《ぜんたい》の重《おも》さは　何《なん》グラムだったでしょう。？"},
         .answer = F(A * B)},
        // yen that may be spent on games
        {.box = "Text9(6)",
         .numbers = {Drawn(3, 2), Drawn(9, 5)},
         .question = {u"お年玉《としだま》でもらったお金《かね》は　｜５０００円《ごせんえん》　が　", F(A), u"枚《まい》、｜１０００円《せんえん》が ", F(B),
                      u"枚《まい》、　｜５００円《ごひゃくえん》を　", F(B - 3), u"枚《まい》、あります、", F(A),
                      u"分《ぶん》の１を　ゲーム代《だい》にします。ゲームにいくらつかえますか。？(小数点《しょうすうてん》以下《いか》は切捨《きりす》て) "},
         .answer = F((5000 * A + 1000 * B + 500 * (B - 3)) / A),
         .rounding = Rounding::Down},
        // centimetres from the centre of a seesaw
        {.box = "Text9(7)",
         .numbers = {Drawn(25, 45), Drawn(50, 70)},
         .question = {u"シーソーに体重《たいじゅう》", F(A), u"キロの大人《おとな》が中心《ちゅうしん》から、  ", F(B),
                      u"ｃｍはなれた所《ところ》にのりました。反対側《はんたいがわ》に大人《おとな》の体重《たいじゅう》の｜1/3《3ぶんの1》の子供《こども》が乗《の》りました。 中心《ちゅうしん》から  何《なん》センチの所《ところ》にのればバランスがとれますか。？"},
         .answer = F(A * B / (A / 3)),
         .rounding = Rounding::Down},
        // winnings in units of 100 million yen
        {.box = "Text9(8)",
         .numbers = {Drawn(30, 10).times("10")},
         .question = {u"お金持《かねも》ちのＡさんは ラスベカスで　｜１万《いちまん》ドルの 札束《さつたば》を　", F(A),
                      u"個《こ》分《ぶん》　もうけたそうです。Ａさんは ギャンブルで何億円《なんおくえん》 得《とく》を しましたか？       （｜１ドル＝１２０円《1ドルは ひゃくにじゅうえん》で計算《けいさん》してください）"},
         .answer = F(A * 120 / 10000)},
        // largest house on a plot, in tsubo
        {.box = "Text9(9)",
         .numbers = {Drawn(7, 12), Drawn(3, 4).times("3.3")},
         .question = {u"土地《とち》の形《かたち》が 四角形《しかくけい》で　たての長《なが》さ", F(A), u"メートル、よこの長《なが》さ　", F(B),
                      u"メートルです。家《いえ》はそれぞれ土地《とち》の境界《きょうかい》から　少《すく》なくても　｜1.5m《いってんごメートル》 はなしてたてます。建《た》てられる家《いえ》の坪数《つぼすう》は　最大《さいだい》　何坪《なんつぼ》ですか。小数点《しょうすうてん》以下《いか》は 切捨《きりす》て？（ヒント、｜１坪＝３．３平方《ひとつぼは さんてんさんへいほう》メートル）"},
         .answer = F((A - 3) * (B - 3) / 3.3_x),
         .rounding = Rounding::Down},

        // minutes in a share of some days
        {.box = "Text10(0)",
         .numbers = {Drawn(266, 100), Drawn(11, 2).timesA()},
         .question = {u" ", F(A), u" 日《ひ》を　", F(B),
                      u" で 分《わ》けると 何分間《なんぷんかん》に なりますか　？　(あまり　は　こたえ　なくてよい）"},
         .answer = F(A * 24 * 60 / B),
         .rounding = Rounding::Down},
        // the other angle of a trapezoid
        {.box = "Text10(1)",
         .numbers = {Drawn(60, 31)},
         .question = {u"二辺《にへん》が平行《へいこう》な　四角形《しかくけい》　の　｜２個《にこ》の角度《かくど》が　", F(A),
                      u"度《ど》　です。 残《のこ》り二《ふた》つの内《うち》｜1個《いっこ》の角度《かくど》　は　いくらですか　？"},
         .answer = F((360 - A - A) / 2)},
        // base angle of an isosceles triangle
        {.box = "Text10(2)",
         .numbers = {Drawn(20, 30)},
         .question = {u"二等辺三角形《にとうへんさんかくけい》の　頂点《ちょうてん》の角度《かくど》　は　", F(A),
                      u" 度《ど》　です。　のこりのふたつの角度《かくど》の　ひとつは　いくらですか　？"},
         .answer = F((180 - A) / 2)},
        // cubic metres of water in a round pool
        {.box = "Text10(3)",
         .numbers = {Drawn(19, 20)},
         .question = {u"周囲《しゅうい》の長《なが》さ　", F(A * 3.14_x),
                      u"メートルの　丸《まる》いプールが　あります。深《ふか》さは　｜70cm《ななじゅうセンチメートル》です。このプールの水《みず》の体積《たいせき》を　もとめなさい。(小数《しょうすう》は切捨《きりす》て)                  (ヒント、直径《ちょっけい》｜＝《は》円周《えんしゅう》の長《なが》さ｜÷3.14《わる さんてんいちよん》、 　　 円《えん》の面積《めんせき》｜＝3.14×《は さんてんいちよん かける 》直径《ちょっけい》｜×《かける》直径《ちょっけい》｜÷４《わる 4》）"},
         .answer = F(A * A * 3.14_x / 4 * 0.7_x),
         .rounding = Rounding::Down},
        // metres of a golf drive
        {.box = "Text10(4)",
         .numbers = {Drawn(75, 160), Drawn(5, 7)},
         .question = {u" ゴルフの平均《へいきん》飛距離《ひきょり》が ", F(A), u"ヤード　のパパ,  子供《こども》のぼくは　パパの飛距離《ひきょり》の", F(B),
                      u" ／１０です。天才《てんさい》のぼくは　飛距離《ひきょり》は何《なん》メートルですか？    （１ヤードは　｜0.9 m《れいてんきゅうメートル》として) "},
         .answer = F(A * B / 10 * 0.9_x)},
        // seconds for one lap round a pond
        {.box = "Text10(5)",
         .numbers = {Drawn(40, 200), Drawn(15, 32)},
         .question = {u"直径《ちょっけい》　150メートル　の池《いけ》のまわりをジョギングします。現在《げんざい》　", F(A), u"メートル地点《ちてん》まで ", F(B),
                      u"秒《びょう》　かかりました。このペースではしると、    ｜１周《いっしゅう》するのに何秒《なんびょう》かかるでしょう。(小数《しょうすう》は切捨《きりす》て)  "},
         .answer = F(471 / (A / B)),
         .rounding = Rounding::Down},
        // volume of an ice-cream cone
        {.box = "Text10(6)",
         .numbers = {Drawn(5, 30).over(10), Drawn(5, 10)},
         .question = {u"アイスクリームのコーン部分《ぶぶん》に入《はい》っている、　　　アイスの容積《ようせき》を求《もと》めてください。コーンの半径《はんけい》　",
                      F(A), u" ｃｍで　高《たか》さ", F(B),
                      u"ｃｍ　です。小数《しょうすう》は切捨《きりす》て　(ヒント、円《えん》すいの容積《ようせき》｜＝（3.14×《は (さんてんいちよん かける 》半径《はんけい》｜×《かける》半径《はんけい》｜×《かける》高《たか》さ｜）÷3《) わる 3》　）　　"},
         .answer = F(3.14_x * A * A * B / 3),
         .rounding = Rounding::Down},
        // stones in a pyramid
        {.box = "Text10(7)",
         .numbers = {Drawn(10, 40), Drawn(3, 15).times("3")},
         .question = {u"正四角《せいしかく》すいの　ピラミッドがあります。　一辺《いっぺん》の長《なが》さ ", F(A), u"メートルです。高《たか》さ ", F(B),
                      u"メートルあります。ピラミッド　｜１個《いっこ》の石《いし》が ｜１立方メートル《1りっぽうメートル》　として　最低《さいてい》何個《なんこ》必要《ひつよう》ですか？  （ヒント、 角《かく》すいの  体積《たいせき》｜＝《は》底面積《ていめんせき》｜×《かける》高《たか》さ｜÷3《わる 3》 ）"},
         .answer = F(A * A * B / 3)},
        // cubic centimetres in a ladle
        {.box = "Text10(8)",
         .numbers = {Drawn(3, 3)},
         .question = {u"ママの味噌汁《みそしる》の　お玉《たま》は半球型《はんきゅうがた》です。半径《はんけい》は　", F(A),
                      u" センチです。｜１回《いっかい》ですくえる量《りょう》は　何《なん》立方《りっぽう》  センチメートル　ですか？(ヒント、半球《はんきゅう》の体積《たいせき》 ｜≒《 やく 》 ｜２×《2 かける 》半径《はんけい》｜×《かける》半径《はんけい》｜×《かける》半径《はんけい》）"},
         .answer = F(A * A * A * 2)},
        // extra kilograms on the nearer bearer
        {.box = "Text10(9)",
         .numbers = {Drawn(3, 4), Drawn(3, 4).over(10)},
         .question = {u" 祭《まつ》りのおみこしのかつぎての　間《あいだ》　は", F(A),
                      u"メートル の　長《なが》さです。　　かついでるうちに｜５０Ｋｇ《ごじゅうキログラム》の　　おみこしが　中心《ちゅうしん》から　", F(B),
                      u"メートルずれました。おみこしが寄《よ》ってきた方《ほう》は何《なん》キロ　重《おも》くなりましたか。(小数《しょうすう》は切捨《きりす》て)？"},
         .answer = F(50 * (A / 2 + B) / A - 25),
         .rounding = Rounding::Down},
    };
    return kRows;
}

} // namespace sansu
