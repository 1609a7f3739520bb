// The template drill: its model with scripted draws, and its window driven
// as a pupil would. A copied drill keeps tests of this shape for its own
// rules; what every drill must keep (typing back the expected answers
// scores full marks, the score is the points of the right ones) is checked
// for every listed drill by tests/drills/sheet_models_test.cpp.
#include "template/template_entry.h"
#include "template/template_form.h"

#include "sheet/sheet_checks.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

TEST(TemplateModel, DrawsTwoNumbersAProblemInOrderWithinTheLevel)
{
    for (const auto& [level, range] : {std::pair{1, 9}, {2, 19}, {3, 49}}) {
        ScriptedRandom random;
        for (int i = 0; i < 10; ++i)
            random.push(i % range, range);
        TemplateModel model;
        model.start({.level = level}, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        for (int p = 0; p < TemplateModel::kProblems; ++p) {
            EXPECT_EQ(model.a(p), 2 * p % range + 1);
            EXPECT_EQ(model.b(p), (2 * p + 1) % range + 1);
        }
    }
}

TEST(TemplateModel, TheSheetReadsEachSumAndExpectsItsTotal)
{
    ScriptedRandom random;
    random.pushOneBased({3, 4, 9, 9, 1, 8, 5, 5, 2, 7}, 9);
    TemplateModel model;
    model.start({.level = 1}, random);
    const Sheet& sheet = model.sheet();
    ASSERT_EQ(sheet.problems.size(), 5u);
    const std::vector<Piece> first{Piece::number(u"3"), Piece::sign(u"＋"), Piece::number(u"4"), Piece::sign(u"＝")};
    EXPECT_EQ(sheet.problems[0].pieces, first);
    const char16_t* totals[] = {u"7", u"18", u"9", u"10", u"9"};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(sheet.problems[p].answers[0].expected, totals[p]) << p;
}

TEST(TemplateModel, ScoresTwentyForEachRightSum)
{
    ScriptedRandom random;
    random.pushOneBased({3, 4, 9, 9, 1, 8, 5, 5, 2, 7}, 9);
    TemplateModel model;
    EXPECT_FALSE(model.grade({}, {u"7"})); // nothing drawn yet
    model.start({.level = 1}, random);
    ASSERT_TRUE(model.grade({}, {u"7", u"１８", u"8", u"", u"9.0"}));
    EXPECT_EQ(model.sheet().score, 60);
    EXPECT_EQ(PointsOfRight(model.sheet()), 60);
    EXPECT_FALSE(*model.sheet().problems[2].right);
}

// A navigator that only remembers where End went.
class Menus final : public Navigator {
public:
    QWidget* showWindow(const QString& name) override
    {
        shown = name;
        return nullptr;
    }
    QString shown;
};

TEST(TemplateForm, StartGradeAndEndAsAPupilDoes)
{
    ScriptedRandom random;
    random.pushOneBased({3, 4, 9, 9, 1, 8, 5, 5, 2, 7}, 9);
    Menus menus;
    DrillContext context{random, menus};
    TemplateForm form(kTemplateDrill, context);
    form.show();
    QApplication::setActiveWindow(&form); // the keyboard focus goes to the active window
    QCoreApplication::processEvents();
    EXPECT_EQ(form.objectName(), "FormTemplate");
    EXPECT_EQ(form.findChild<QLineEdit*>("Text1(0)")->accessibleName(), "もんだい1");

    QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(form.findChild<QLabel*>("Label1(1)")->text(), "9");
    EXPECT_EQ(form.findChild<QLineEdit*>("Text1(0)")->accessibleDescription(), "3 たす 4 は");
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QLineEdit*>("Text1(0)"));
    const std::vector<std::u16string> answers = ExpectedTyped(form.model().sheet());
    for (int p = 0; p < 4; ++p) // the last one left empty
        form.findChild<QLineEdit*>(ArrayName("Text1", p))->setText(QString::fromStdU16String(answers[p]));
    QTest::mouseClick(form.findChild<QPushButton*>("Command3"), Qt::LeftButton);

    EXPECT_EQ(form.findChild<QLabel*>("Label17")->text(), "80てん／100てん");
    EXPECT_EQ(form.findChild<QLabel*>("Label3(4)")->text(), "9");
    // The wrong box takes the cursor and tells a screen reader the answer.
    auto* wrong = form.findChild<QLineEdit*>("Text1(4)");
    EXPECT_EQ(QApplication::focusWidget(), wrong);
    EXPECT_EQ(wrong->accessibleDescription(), "まちがい。 こたえは 9。 2 たす 7 は");
    if (const QString dir = qEnvironmentVariable("SANSU_SCREENSHOT_DIR"); !dir.isEmpty())
        form.grab().save(dir + QStringLiteral("/FormTemplate.png"));

    QTest::mouseClick(form.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(menus.shown, "Form2");
}

} // namespace
} // namespace sansu::test
