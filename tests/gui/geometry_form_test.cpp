// Form12 through the real window: the figures' labels, five questions,
// Grade with red answers and the score, all of it inside the window.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>
#include <array>
#include <vector>

namespace sansu::test {
namespace {

struct Asked {
    int t;       // the template asked in this row
    int a, b, c; // its dimensions (level 1: A, B 1..5, C 5..9)
};

class GeometryFormTest : public ProgramFixture {
protected:
    // One level-1 Start asking one template per row; every other template
    // draws 1, 1, 5.
    void scriptStart(const std::array<Asked, 5>& rows)
    {
        std::array<Asked, 17> triples{};
        for (int j = 0; j < 17; ++j)
            triples[j] = {j, 1, 1, 5};
        for (const Asked& r : rows)
            triples[r.t] = r;
        for (const Asked& d : triples)
            random.push(d.a - 1, 5).push(d.b - 1, 5).push(d.c - 5, 5);
        for (int pass = 0; pass < 51; ++pass)
            random.push(rows[pass % 5].t, 17);
    }

    QWidget* started(const std::array<Asked, 5>& rows)
    {
        QWidget* form = open("Form12");
        if (!form)
            return nullptr;
        scriptStart(rows);
        click(form, "Command1");
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        return form;
    }
};

// Rows: the iron weight 2 x 3 x 5, the circle D = 3, the ring's volume
// with radii 5 and 2 at height 7, the cylinder D = 3, H = 4, the faces.
constexpr std::array<Asked, 5> kSheet{{{5, 2, 3, 5}, {6, 3, 1, 5}, {16, 5, 2, 7}, {8, 3, 4, 5}, {4, 1, 1, 5}}};

TEST_F(GeometryFormTest, OpensFromTheSecondMenuPageWithItsTexts)
{
    QWidget* form = openFromMenu("Form2", "Command1(2)", "Form12");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ｔｏｌｖａ  6年生 の 図形の計算"));
    EXPECT_EQ(text(form, "Label7(0)"), QStringLiteral("１）\u3000問いにこたえ、答えをオレンジますにいれてください。"));
    EXPECT_EQ(text(form, "Label8"), QStringLiteral("円周率 ３．１４ を ３ として 計算してください。"));
    EXPECT_EQ(find<QLabel>(form, "Label8")->palette().color(QPalette::WindowText), QColor(Qt::red));
    const char16_t* const titles[5] = {u"図形－１", u"図形－２", u"図形－３", u"図形－４", u"図形－５"};
    const char16_t* const numbers[5] = {u"１", u"２", u"３", u"４", u"５"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label2", i)), QString::fromUtf16(titles[i]));
        EXPECT_EQ(text(form, ArrayName("Label2", 5 + i)), QString::fromUtf16(numbers[i]));
        EXPECT_EQ(text(form, ArrayName("Label16", i)), "");
        EXPECT_EQ(text(form, ArrayName("Label3", i)), "");
    }
    EXPECT_EQ(form->findChild<QLineEdit*>("Text11(0)"), nullptr); // no date and name boxes
}

TEST_F(GeometryFormTest, EveryControlStandsInsideTheWindow)
{
    QWidget* form = started(kSheet);
    ASSERT_NE(form, nullptr);
    click(form, "Command3");
    // All five rows with their red answers, the buttons and the level frame
    // are seen without enlarging the window.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !w->objectName().isEmpty()) {
            EXPECT_TRUE(form->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

TEST_F(GeometryFormTest, GradeShowsEveryAnswerInRedAndTwentyPointsARow)
{
    QWidget* form = started(kSheet);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "Label16(0)"),
              QStringLiteral(" 図形－１の直方体の重量をもとめなさい。 材質：鉄  比重 7.85  Ａ = 2 、Ｂ =  3、 C = 5 "
                             "とします。ヒント！: 直方体の重量 = 直方体の体積ｘ比重 "));
    EXPECT_EQ(text(form, "Label16(2)"),
              QStringLiteral(" 図形-5 ドーナツ型 の 底面をもつ、 高さ = 7体積を もとめなさい。   円の半径 を それぞれ  5 、  "
                             "2とします。ヒント ! :  ドーナツ型 円柱の体積  = 底面の面積 ｘ 高さ\u3000"));
    EXPECT_EQ(text(form, "Label16(4)"), QStringLiteral(" 図形－１の 直方体の 面の数は いくつ\u3000？\u3000"));

    // The weight typed as a decimal, the circle with pi as 3.14 (wrong), the
    // ring right, the cylinder with a unit, the faces left empty.
    const char* const typed[5] = {"235.5", "7.065", "441", "27cm", ""};
    for (int k = 0; k < 5; ++k)
        type(form, ArrayName("Text1", k), typed[k]);
    click(form, "Command3");
    const char* const expected[5] = {"235.5", "6.75", "441", "27", "6"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(text(form, ArrayName("Label3", k)), expected[k]) << k;
        EXPECT_EQ(find<QLabel>(form, ArrayName("Label3", k))->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("60てん／100てん"));
    EXPECT_FALSE(static_cast<DrillForm*>(form)->stopwatchRunning());

    // A new Start clears the boxes and the red answers but keeps the score.
    scriptStart({{{0, 2, 3, 5}, {1, 4, 5, 6}, {2, 5, 4, 7}, {3, 3, 5, 9}, {9, 4, 5, 9}}});
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(text(form, ArrayName("Text1", k)), "") << k;
        EXPECT_EQ(text(form, ArrayName("Label3", k)), "") << k;
    }
    EXPECT_EQ(text(form, "Label16(1)"), QStringLiteral(" 図形－１の 底面積をもとめなさい。    Ａ = 4 、Ｂ = 5 とします。"));
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("60てん／100てん"));
}

TEST_F(GeometryFormTest, LevelThreeWeightsAreMatchedAsTyped)
{
    QWidget* form = open("Form12");
    ASSERT_NE(form, nullptr);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    // Template 5 draws the largest dimensions, 39, 39 and 54; the rows are
    // 5, 1, 2, 3, 4.
    for (int j = 0; j < 17; ++j) {
        const bool weight = j == 5;
        random.push(weight ? 38 : 0, 39).push(weight ? 38 : 0, 39).push(weight ? 48 : 0, 49);
    }
    for (int pass = 0; pass < 51; ++pass)
        random.push(pass % 5 == 0 ? 5 : pass % 5, 17);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    type(form, "Text1(0)", "644751.9");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label3(0)"), "644751.9");
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("20てん／100てん"));
}

} // namespace
} // namespace sansu::test
