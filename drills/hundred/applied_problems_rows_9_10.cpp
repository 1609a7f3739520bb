// The word problems of board rows 8 and 9 (the answer boxes Text9 and Text10).
// Each text piece stays whole on its line, as the problem states it, even
// where that makes the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows9To10()
{
    static constexpr AppliedProblem kRows[] = {
        // pass rate of my school in percent
        {.box = "Text9(0)",
         .numbers = {Drawn(30, 150), Drawn(20, 60)},
         .question = {u" 試験会場に 生徒が　", F(A), u" 人です。　そのうち 他校の生徒は", F(B),
                      u"パーセントです。 私の学校の生徒の合格者は24人です。私の学校の生徒の合格率は何パーセントですか ？(小数点以下切捨て）"},
         .answer = F(24 / (A * (100 - B) / 100) * 100),
         .rounding = Rounding::Down},
        // motor speed at the other mains frequency
        {.box = "Text9(1)",
         .numbers = {Drawn(2900, 101)},
         .question = {u"私の住んでいる町の　電気は　50サイクルです。隣の町は　60サイクルです。4Pと書いてある　モーターは私の町では　毎分1500回転、隣の町は毎分1800回転です。私の町で",
                      F(A), u"回転するモーターが付いている製品は、隣町では毎分何回転しますか。？(小数点以下切捨て）"},
         .answer = F(A * 1.2_x),
         .rounding = Rounding::Down},
        // hundredths of a second a clock gains per hour
        {.box = "Text9(2)",
         .numbers = {Drawn(9, 10), Drawn(10, 10).timesA()},
         .question = {u"私の家の柱時計は　", F(B), u"日で", F(A),
                      u"分すすみます。1時間で １００分の何秒進みますか。？(答えの小数点以下は切捨て）"},
         .answer = F(A / B * 60 / 24 * 100),
         .rounding = Rounding::Down},
        // grams of a sphere of water
        {.box = "Text9(3)",
         .numbers = {Drawn(9, 3)},
         .question = {u"水の球　の径（Ｄ）が　", F(A),
                      u"ｃｍ　としたら　重さは　何グラムですか。？(ヒント　球の体積は　(3.14÷6)×D×D×D 、水　1cc は　１ｇです　)小数点以下は切捨て　"},
         .answer = F(3.14_x / 6 * A * A * A),
         .rounding = Rounding::Down},
        // grams of an iron ball
        {.box = "Text9(4)",
         .numbers = {Drawn(10, 1)},
         .question = {u" パチンコの玉の径（Ｄ）が　", F(A),
                      u" ｃｍ　としたら重さは　何グラムですか。？(ヒント　球の体積は　(3.14÷6)×D×D×D 、鉄の重さは水の 7.85倍です)小数点以下は切捨て"},
         .answer = F(3.14_x / 6 * A * A * A * 7.85_x),
         .rounding = Rounding::Down},
        // grams of the whole from a known fraction
        {.box = "Text9(5)",
         .numbers = {Drawn(50, 50).times("10"), Drawn(4, 1).over(10)},
         .question = {u"朝 7時、トイレに入り、検便のため　いやいや　全体の　", F(A), u"分　１、　", F(B),
                      u"グラムを　とり　学校にもっていきました。全体の重さは　何グラムだったでしょう。？"},
         .answer = F(A * B)},
        // yen that may be spent on games
        {.box = "Text9(6)",
         .numbers = {Drawn(3, 2), Drawn(9, 5)},
         .question = {u"お年玉でもらったお金は　５０００円　が　", F(A), u"枚、１０００円が ", F(B),
                      u"枚、　５００円を　", F(B - 3), u"枚、あります、", F(A),
                      u"分の１を　ゲーム代にします。ゲームにいくらつかえますか。？(小数点以下は切捨て) "},
         .answer = F((5000 * A + 1000 * B + 500 * (B - 3)) / A),
         .rounding = Rounding::Down},
        // centimetres from the centre of a seesaw
        {.box = "Text9(7)",
         .numbers = {Drawn(25, 45), Drawn(50, 70)},
         .question = {u"シーソーに体重", F(A), u"キロの大人が中心から、  ", F(B),
                      u"ｃｍはなれた所にのりました。反対側に大人の体重の1/3の子供が乗りました。 中心から  何センチの所にのればバランスがとれますか。？"},
         .answer = F(A * B / (A / 3)),
         .rounding = Rounding::Down},
        // winnings in units of 100 million yen
        {.box = "Text9(8)",
         .numbers = {Drawn(30, 10).times("10")},
         .question = {u"お金持ちのＡさんは ラスベカスで　１万ドルの 札束を　", F(A),
                      u"個分　もうけたそうです。Ａさんは ギャンブルで何億円 得を しましたか？       （１ドル＝１２０円で計算してください）"},
         .answer = F(A * 120 / 10000)},
        // largest house on a plot, in tsubo
        {.box = "Text9(9)",
         .numbers = {Drawn(7, 12), Drawn(3, 4).times("3.3")},
         .question = {u"土地の形が 四角形で　たての長さ", F(A), u"メートル、よこの長さ　", F(B),
                      u"メートルです。家はそれぞれ土地の境界から　少なくても　1.5m はなしてたてます。建てられる家の坪数は　最大　何坪ですか。小数点以下は 切捨て？（ヒント、１坪＝３．３平方メートル）"},
         .answer = F((A - 3) * (B - 3) / 3.3_x),
         .rounding = Rounding::Down},

        // minutes in a share of some days
        {.box = "Text10(0)",
         .numbers = {Drawn(266, 100), Drawn(11, 2).timesA()},
         .question = {u" ", F(A), u" 日を　", F(B),
                      u" で 分けると 何分間に なりますか　？　(あまり　は　こたえ　なくてよい）"},
         .answer = F(A * 24 * 60 / B),
         .rounding = Rounding::Down},
        // the other angle of a trapezoid
        {.box = "Text10(1)",
         .numbers = {Drawn(60, 31)},
         .question = {u"二辺が平行な　四角形　の　２個の角度が　", F(A),
                      u"度　です。 残り二つの内1個の角度　は　いくらですか　？"},
         .answer = F((360 - A - A) / 2)},
        // base angle of an isosceles triangle
        {.box = "Text10(2)",
         .numbers = {Drawn(20, 30)},
         .question = {u"二等辺三角形の　頂点の角度　は　", F(A),
                      u" 度　です。　のこりのふたつの角度の　ひとつは　いくらですか　？"},
         .answer = F((180 - A) / 2)},
        // cubic metres of water in a round pool
        {.box = "Text10(3)",
         .numbers = {Drawn(19, 20)},
         .question = {u"周囲の長さ　", F(A * 3.14_x),
                      u"メートルの　丸いプールが　あります。深さは　70cmです。このプールの水の体積を　もとめなさい。(小数は切捨て)                  (ヒント、直径＝円周の長さ÷3.14、 　　 円の面積＝3.14×直径×直径÷４）"},
         .answer = F(A * A * 3.14_x / 4 * 0.7_x),
         .rounding = Rounding::Down},
        // metres of a golf drive
        {.box = "Text10(4)",
         .numbers = {Drawn(75, 160), Drawn(5, 7)},
         .question = {u" ゴルフの平均飛距離が ", F(A), u"ヤード　のパパ,  子供のぼくは　パパの飛距離の", F(B),
                      u" ／１０です。天才のぼくは　飛距離は何メートルですか？    （１ヤードは　0.9 mとして) "},
         .answer = F(A * B / 10 * 0.9_x)},
        // seconds for one lap round a pond
        {.box = "Text10(5)",
         .numbers = {Drawn(40, 200), Drawn(15, 32)},
         .question = {u"直径　150メートル　の池のまわりをジョギングします。現在　", F(A), u"メートル地点まで ", F(B),
                      u"秒　かかりました。このペースではしると、    １周するのに何秒かかるでしょう。(小数は切捨て)  "},
         .answer = F(471 / (A / B)),
         .rounding = Rounding::Down},
        // volume of an ice-cream cone
        {.box = "Text10(6)",
         .numbers = {Drawn(5, 30).over(10), Drawn(5, 10)},
         .question = {u"アイスクリームのコーン部分に入っている、　　　アイスの容積を求めてください。コーンの半径　",
                      F(A), u" ｃｍで　高さ", F(B),
                      u"ｃｍ　です。小数は切捨て　(ヒント、円すいの容積＝（3.14×半径×半径×高さ）÷3　）　　"},
         .answer = F(3.14_x * A * A * B / 3),
         .rounding = Rounding::Down},
        // stones in a pyramid
        {.box = "Text10(7)",
         .numbers = {Drawn(10, 40), Drawn(3, 15).times("3")},
         .question = {u"正四角すいの　ピラミッドがあります。　一辺の長さ ", F(A), u"メートルです。高さ ", F(B),
                      u"メートルあります。ピラミッド　１個の石が １立方メートル　として　最低何個必要ですか？  （ヒント、 角すいの  体積＝底面積×高さ÷3 ）"},
         .answer = F(A * A * B / 3)},
        // cubic centimetres in a ladle
        {.box = "Text10(8)",
         .numbers = {Drawn(3, 3)},
         .question = {u"ママの味噌汁の　お玉は半球型です。半径は　", F(A),
                      u" センチです。１回ですくえる量は　何立方  センチメートル　ですか？(ヒント、半球の体積 ≒ ２×半径×半径×半径）"},
         .answer = F(A * A * A * 2)},
        // extra kilograms on the nearer bearer
        {.box = "Text10(9)",
         .numbers = {Drawn(3, 4), Drawn(3, 4).over(10)},
         .question = {u" 祭りのおみこしのかつぎての　間　は", F(A),
                      u"メートル の　長さです。　　かついでるうちに５０Ｋｇの　　おみこしが　中心から　", F(B),
                      u"メートルずれました。おみこしが寄ってきた方は何キロ　重くなりましたか。(小数は切捨て)？"},
         .answer = F(50 * (A / 2 + B) / A - 25),
         .rounding = Rounding::Down},
    };
    return kRows;
}

} // namespace sansu
