// The word problems of board rows 0 and 1 (the answer boxes Text1 and Text2).
// Each text piece stays whole on its line, as the problem states it, even
// where that makes the line long.
#include "hundred/applied_problem_rows.h"

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows1To2()
{
    static constexpr AppliedProblem kRows[] = {
        // metres left to cross a bridge
        {.box = "Text1(0)",
         .numbers = {Drawn(5, 1), Drawn(3, 1)},
         .question = {u"田舎の橋は　", F(A), u"／5　Km あります。おばあちゃんは 橋の", F(B),
                      u"／4の　所　まできました。あと何メートルで　わたれますか。　 ？"},
         .answer = F(A / 5 * 1000 - A / 5 * (B / 4) * 1000)},
        // a fraction of a sum of money, in units of 100 million yen
        {.box = "Text1(1)",
         .numbers = {Drawn(9, 1), Drawn(9, 1)},
         .question = {F(A), u"  兆円の　", F(B), u"／50は　何億円になりますか？"},
         .answer = F(A * 10000 * B / 50)},
        // a sum divided by a fraction
        {.box = "Text1(2)",
         .numbers = {Drawn(9, 1).times("100"), Drawn(9, 1)},
         .question = {u" ", F(A * B), u" 万円を　", F(B), u"／4で　わると 何万円になりますか？　"},
         .answer = F(4 * A)},
        // value of beef sold, in thousands of yen
        {.box = "Text1(3)",
         .numbers = {Drawn(80, 10), Drawn(5, 4)},
         .question = {u"重さ　", F(A), u"　キロの　牛肉を　", F(B),
                      u"／10、売上ました。１キロ　2000円　です。何キロ円　売りましたか。？"},
         .answer = F(A * B / 10 * 2)},
        // sheets of copy paper used
        {.box = "Text1(4)",
         .numbers = {Drawn(99, 100).times("10"), Drawn(4, 1)},
         .question = {F(A), u"枚の　コピー用紙 が　今日  ", F(B), u"／5　消費されました。何枚つかわれましたか　？"},
         .answer = F(A * B / 5)},
        // land sold, in tsubo
        {.box = "Text1(5)",
         .numbers = {Drawn(100, 100), Drawn(5, 5)},
         .question = {u" ", F(A * B), u" 坪（つぼ）の　土地が　2／", F(B), u"  うれました。何坪うれましたか？"},
         .answer = F(2 * A)},
        // bucket scoops per minute to keep a yacht afloat
        {.box = "Text1(6)",
         .numbers = {Drawn(100, 20), Drawn(5, 5)},
         .question = {u"ヨットに浸水してくる水は 毎時　", F(A * 60),
                      u" リットルです。　バケツでかきだせる量は　１回に　", F(B),
                      u" リットル　です。ヨットが　沈まない　ためには　１分間に何回　以上かきだせば良いでしょう。？　"},
         .answer = F(Down(A / B) + 1)},
        // decilitres in the unbroken bottles
        {.box = "Text1(7)",
         .numbers = {Drawn(6, 4), Drawn(19, 10)},
         .question = {u"平均　", F(A), u" デシリットルのボトルが　たなに　", F(B),
                      u"本　ありました。地震で　3/4 落ちてわれました。無事なのは　何デシリットルに　なりますか？"},
         .answer = F(A * B * 0.25_x)},
        // days left for a spaceship
        {.box = "Text1(8)",
         .numbers = {Drawn(5, 10), Drawn(199, 100)},
         .question = {u"宇宙船は　地球に向っています。出発してから　", F(A), u"／15 の地点まで　", F(B),
                      u"日　で来ました。このまま順調にすすむと、あと何日で地球に到着しますか。(小数点以下は　切捨て）"},
         .answer = F(Down(B * 15 / A) - B)},
        // pocket money brought on a trip, in dollars
        {.box = "Text1(9)",
         .numbers = {Drawn(3, 3), Drawn(5, 4).times("100")},
         .question = {u" 夏休みに　7日滞在（たいざい）予定で　ハワイにきました。3日で　　こずかいの　", F(A),
                      u"／７を　つかいました。残高　", F(B),
                      u"ドルです。持ってきた　こずかいは　何ドルでしょう？(小数点以下は　切捨て）"},
         .answer = F(B * 7 / (7 - A)),
         .rounding = Rounding::Down},

        // metres of string left after a cut
        {.box = "Text2(0)",
         .numbers = {Drawn(79, 40), Drawn(95, 5)},
         .question = {u" 長さ  ", F(A), u" メートル(m)の ひも　を　", F(B),
                      u" /160  のところで切りました。残りは　何メートル　に　なりますか？（少数点以下切捨て）　"},
         .answer = F(A * (160 - B) / 160),
         .rounding = Rounding::Down},
        // floor area of a round tank from its circumference
        {.box = "Text2(1)",
         .numbers = {Drawn(9, 1), Drawn(9, 1)},
         .question = {u" ", F(A * 3.14_x + B), u"メートル（m）の　ひもで　タンクの　円周を　はかったところ　", F(B),
                      u"　メートル　あまりました。 この　タンクの　底面積は　何平方メートルですか？　(円周率は　3.14 ）　"},
         .answer = F(HalfEven(A * A * 3.14_x) / 4),
         .rounding = Rounding::Down},
        // metres driven in some minutes
        {.box = "Text2(2)",
         .numbers = {Drawn(99, 50), Drawn(7, 3)},
         .question = {u" 時速　", F(A), u"キロ（Km）で　走る車は　", F(B),
                      u"分　たつと　何メートル(m)すすんでいますか。？（少数点以下切捨て）　"},
         .answer = F(A * 1000 * B / 60),
         .rounding = Rounding::Down},
        // area of a room measured in shaku, in square metres
        {.box = "Text2(3)",
         .numbers = {Drawn(9, 10), Drawn(9, 10)},
         .question = {u" たて", F(A), u" 尺、よこ　", F(B),
                      u" 尺、の　部屋は何平方メートル(㎡）に　なりますか？（１尺は 0.3mとして）"},
         .answer = F(A * 0.3_x * B * 0.3_x)},
        // round-trip distance from two driving times
        {.box = "Text2(4)",
         .numbers = {Drawn(29, 30), Drawn(29, 30)},
         .question = {u" 六本木ヒルズに　行くのに　車で　", F(A), u"　分　２３秒　帰りは　　", F(B),
                      u"　分　３７秒　かかりました。車の平均速度は　毎時", F(B - 20),
                      u"キロメートル　でした。　往復　何キロ　ありましたか(小数点以下は　切捨て）"},
         .answer = F((A + B + 1) * (B - 20) / 60),
         .rounding = Rounding::Down},
        // floor area of a house measured in ken, in square metres
        {.box = "Text2(5)",
         .numbers = {Drawn(4, 4), Drawn(4, 4)},
         .question = {u" 新築の家は　縦　", F(A), u"間（けん）、横　", F(B),
                      u"間　です。何平方メートルの広さになりますか。     （ヒント、１間四方は　１坪です、１坪 は 3.3㎡、）"},
         .answer = F(A * B * 3.3_x)},
        // area of a house in tsubo
        {.box = "Text2(6)",
         .numbers = {Drawn(19, 30).times("3.3")},
         .question = {u" ぼくの家は　", F(A),
                      u" 平方メートルです。 １坪は　約３．３平方メートルです。ぼくの家の　面積は　何坪ですか"},
         .answer = F(A / 3.3_x)},
        // tatami mats that cover a dojo
        {.box = "Text2(7)",
         .numbers = {Drawn(5, 5), Drawn(5, 5)},
         .question = {u" 柔道の　道場は　縦　", F(A), u" 間、横 ", F(B),
                      u" 間です。      床に全部　タタミをひくと　何枚　ひけますか。（１坪は　たたみ２枚）"},
         .answer = F(A * B * 2)},
        // feet in millimetres
        {.box = "Text2(8)",
         .numbers = {Drawn(9, 1)},
         .question = {u" 1フートは　１２インチ　です。 ", F(A),
                      u"フートは　何ミリ(mm)ですか？（ヒント、１インチは 25.4mm）"},
         .answer = F(A * 12 * 25.4_x),
         .rounding = Rounding::Down},
        // yards in metres
        {.box = "Text2(9)",
         .numbers = {Drawn(120, 181)},
         .question = {u"ゴルフの練習場は　奥のネットまで ", F(A),
                      u"ヤードあります。　何メートル　ありますか。（小数点以下は切捨て）　（ヒント、１ヤード＝３６インチ）"},
         .answer = F(HalfEven(A * 36 * 2.54_x) / 100),
         .rounding = Rounding::Down},
    };
    return kRows;
}

} // namespace sansu
