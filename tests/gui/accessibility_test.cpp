// What a screen reader is given, walked through the toolkit's accessibility
// interfaces of every window the program opens, in every state of a drill:
// opened, after Start at each level, after Grade. A window or drill added
// later is held to the same rules without a test of its own.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/spoken_reading.h"
#include "reading/number_reading.h"
#include "reading/ruby_text.h"
#include "ratio_geometry/geometry_figures.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace sansu::test {
namespace {

QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString Name(QObject* o) { return Accessible(o)->text(QAccessible::Name); }
QString Description(QObject* o) { return Accessible(o)->text(QAccessible::Description); }

// Every widget a screen reader reaches in a window by walking down its
// accessible tree from the window.
std::vector<QWidget*> Reached(QWidget* window)
{
    std::vector<QWidget*> reached{window};
    std::vector<QAccessibleInterface*> open{Accessible(window)};
    while (!open.empty()) {
        QAccessibleInterface* iface = open.back();
        open.pop_back();
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child)
                continue;
            if (child->object() && child->object()->isWidgetType())
                reached.push_back(static_cast<QWidget*>(child->object()));
            open.push_back(child);
        }
    }
    return reached;
}

bool Focusable(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & (Qt::TabFocus | Qt::ClickFocus));
}

class AccessibilityTest : public ProgramFixture {
protected:

    // Every control the pupil can focus has a name, and no two share one.
    static void ExpectNamedControls(QWidget* window, const std::string& state)
    {
        SCOPED_TRACE(window->objectName().toStdString() + " " + state);
        std::map<QString, QString> byName;
        int focusable = 0;
        for (QWidget* w : Reached(window)) {
            if (!Focusable(w, window))
                continue;
            ++focusable;
            const QString name = Name(w).trimmed();
            EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString() << " has no name";
            const auto [at, fresh] = byName.emplace(name, w->objectName());
            EXPECT_TRUE(fresh || name.isEmpty()) << w->objectName().toStdString() << " and "
                                                 << at->second.toStdString() << " are both " << name.toStdString();
        }
        EXPECT_GT(focusable, 0);
    }

    // Every number a problem shows (a label of digits) is read in some answer
    // box's description, the problem read as a whole, as a number is said.
    static void ExpectProblemsRead(QWidget* window, const std::set<QString>& unread)
    {
        SCOPED_TRACE(window->objectName().toStdString() + " after Start");
        QStringList read;
        for (const AnswerBox* box : window->findChildren<AnswerBox*>())
            read << Description(const_cast<AnswerBox*>(box));
        const QString all = read.join(QLatin1Char('\n'));
        static const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || unread.count(label->objectName()) || label->objectName() == "Label4")
                continue;
            const QString shown = label->text().trimmed();
            if (!number.match(shown).hasMatch() || label->palette().color(QPalette::WindowText) == QColor(Qt::red))
                continue;
            const QString said = QString::fromStdU16String(SpokenNumber(shown.toStdU16String()));
            EXPECT_TRUE(all.contains(said)) << label->objectName().toStdString() << " shows " << shown.toStdString()
                                            << ", which no answer box reads as " << said.toStdString();
        }
        EXPECT_FALSE(all.trimmed().isEmpty());
    }

    // After Grade every graded box says whether it is right and, if not, the
    // correct answer shown for it, as a number is said: the text of the red
    // label that describes itself as its answer, or the box's own corrected text.
    static void ExpectMarks(QWidget* window, const std::set<QString>& ungraded, int* wrong)
    {
        std::map<QString, const QLabel*> corrections;
        for (const QLabel* label : window->findChildren<QLabel*>())
            corrections[label->accessibleDescription()] = label;
        for (AnswerBox* box : window->findChildren<AnswerBox*>()) {
            const std::string name = box->objectName().toStdString();
            const QString said = Description(box);
            if (ungraded.count(box->objectName())) {
                EXPECT_FALSE(said.startsWith("せいかい") || said.startsWith("まちがい")) << name;
                continue;
            }
            if (said.startsWith(QStringLiteral("せいかい")))
                continue;
            ASSERT_TRUE(said.startsWith(QStringLiteral("まちがい"))) << name << ": " << said.toStdString();
            ++*wrong;
            const auto correction = corrections.find(Name(box) + QStringLiteral(" の こたえ"));
            QString answer = box->text().trimmed();
            if (correction != corrections.end())
                answer = correction->second->isVisibleTo(window) ? correction->second->text().trimmed() : QString();
            const QString expected = QStringLiteral("まちがい。 こたえは ")
                + (answer.isEmpty() ? QStringLiteral("なし") : QString::fromStdU16String(SpokenNumber(answer.toStdU16String())));
            EXPECT_TRUE(said.startsWith(expected)) << name << ": " << said.toStdString() << " not "
                                                   << expected.toStdString();
        }
    }

    // Round the Tab chain from Start (from the focus while Start is hidden):
    // every answer box is reached and the last is followed by Grade, End and
    // Start, in that order. Returns the answer boxes in the order Tab reaches
    // them.
    static std::vector<QWidget*> ExpectTabChain(QWidget* window)
    {
        std::vector<QWidget*> inOrder;
        tabChain(window, inOrder);
        return inOrder;
    }
    static void tabChain(QWidget* window, std::vector<QWidget*>& inOrder)
    {
        SCOPED_TRACE(window->objectName().toStdString() + " Tab chain");
        QWidget* first = window->findChild<QWidget*>(QStringLiteral("Command1"));
        if (first->isVisibleTo(window))
            first->setFocus();
        else
            first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        std::vector<QWidget*> chain{first};
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain.push_back(QApplication::focusWidget());
        } while (chain.back() != first && chain.size() < 400);
        ASSERT_EQ(chain.back(), first) << "Tab comes round";
        std::set<QWidget*> answers;
        for (AnswerBox* box : window->findChildren<AnswerBox*>())
            if (Focusable(box, window))
                answers.insert(box);
        std::size_t last = 0;
        int problem = 0;
        static const QRegularExpression numbered(QStringLiteral("^もんだい([0-9]+)"));
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (!answers.count(chain[i]))
                continue;
            last = i;
            answers.erase(chain[i]);
            inOrder.push_back(chain[i]);
            // Answers come in the order of their problems.
            if (const auto m = numbered.match(Name(chain[i])); m.hasMatch()) {
                const int n = m.captured(1).toInt();
                EXPECT_GE(n, problem) << chain[i]->objectName().toStdString();
                problem = n;
            }
        }
        EXPECT_TRUE(answers.empty()) << answers.size() << " answer boxes are out of the Tab chain";
        QStringList after;
        for (std::size_t i = last + 1; i < chain.size() && after.size() < 3; ++i)
            if (qobject_cast<QAbstractButton*>(chain[i]) && !qobject_cast<QRadioButton*>(chain[i]))
                after << chain[i]->objectName();
        QStringList expected;
        for (const char* b : {"Command3", "Command2", "Command1"})
            if (window->findChild<QWidget*>(QLatin1String(b))->isVisibleTo(window))
                expected << QLatin1String(b);
        EXPECT_EQ(after.mid(0, expected.size()), expected);
    }
};

// Boxes a drill never grades, and labels its problems do not read.
const std::map<QString, std::set<QString>> kUngraded = {
    {"Form9", {"Text2(0)", "Text2(1)", "Text2(3)"}},
    {"Form10", {"Text2(0)", "Text2(1)", "Text2(3)"}},
};
const std::map<QString, std::set<QString>> kUnread = {
    // The ladder's last divisor and m at its foot: shown, not asked.
    {"Form17", {"Label1(15)", "Label1(16)"}},
};

TEST_F(AccessibilityTest, EveryWindowIsAFrameNamedByItsCaptionWithEveryControlNamed)
{
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QAccessibleInterface* window = Accessible(w);
        EXPECT_TRUE(window->role() == QAccessible::Window || window->role() == QAccessible::Dialog)
            << name.toStdString() << " is role " << window->role();
        // Named by its caption as it reads, from the reading kept with it;
        // only the second menu page, whose caption is its design name, is
        // named otherwise.
        const QString marks = ReadingMarks(w);
        EXPECT_EQ(window->text(QAccessible::Name), marks.isEmpty() ? w->windowTitle() : Spoken(marks)) << name.toStdString();
        EXPECT_TRUE(marks.isEmpty() || ShownText(marks.toStdU16String()) == w->windowTitle().toStdU16String()
                    || name == QLatin1String("Form2"))
            << name.toStdString() << ": " << marks.toStdString() << " is not the reading of its caption";
        EXPECT_FALSE(w->windowTitle().isEmpty());
        ExpectNamedControls(w, "opened");
        program.registry().closeAll();
        settle();
    }
}

// Where Tab ends its round in windows that are not drills: a control added
// to a designed window comes after the designed ones.
const std::map<QString, QString> kLastInTab = {
    {"Form1", "cmdTeacher"},
    {"Form2", "cmdTeacher"},
    {"Records", "cmdClose"},
};

TEST_F(AccessibilityTest, TabGoesRoundEveryOtherWindowThroughEachControlOnce)
{
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        std::set<QWidget*> reachable;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const auto* option = qobject_cast<QRadioButton*>(c);
            if (Focusable(c, w) && (c->focusPolicy() & Qt::TabFocus) && (!option || option->isChecked()))
                reachable.insert(c);
        }
        if (qobject_cast<DrillForm*>(w) || reachable.empty()) {
            program.registry().closeAll();
            settle();
            continue;
        }
        activate(w);
        QWidget* first = w->nextInFocusChain();
        while (!reachable.count(first))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> chain{first};
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain.push_back(QApplication::focusWidget());
        } while (chain.back() != first && chain.size() <= reachable.size() + 1);
        ASSERT_EQ(chain.back(), first) << "Tab comes round after each control once (" << chain.size() - 1
                                       << " steps for " << reachable.size() << " controls)";
        for (QWidget* c : chain)
            reachable.erase(c);
        for (QWidget* c : reachable)
            ADD_FAILURE() << c->objectName().toStdString() << " (" << c->metaObject()->className() << " in "
                          << c->parentWidget()->objectName().toStdString() << ") is never reached with Tab";
        if (const auto last = kLastInTab.find(name); last != kLastInTab.end()) {
            EXPECT_EQ(chain[chain.size() - 2]->objectName(), last->second);
        }
        program.registry().closeAll();
        settle();
    }
}

TEST_F(AccessibilityTest, GivenTermsAreReadOnlyText)
{
    int given = 0;
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        if (qobject_cast<DrillForm*>(w))
            click(w, QStringLiteral("Command1"));
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (qobject_cast<AnswerBox*>(box) || box->focusPolicy() != Qt::ClickFocus)
                continue;
            ++given;
            QAccessibleInterface* term = Accessible(box);
            EXPECT_EQ(term->role(), QAccessible::StaticText) << box->objectName().toStdString();
            EXPECT_TRUE(term->state().readOnly);
            EXPECT_TRUE(term->text(QAccessible::Name).endsWith(box->text())) << box->objectName().toStdString();
        }
        program.registry().closeAll();
        settle();
    }
    EXPECT_EQ(given, 4 + 8); // Form4's given denominators, Form11's given terms
}

// Each figure of the geometry drill is described in one line that names
// every side drawn with a letter or a word, as the word reads.
TEST_F(AccessibilityTest, TheGeometryFiguresAreDescribedWithTheirLabelledSides)
{
    QWidget* f = open(QStringLiteral("Form12"));
    ASSERT_NE(f, nullptr);
    QStringList figures;
    for (int i = 0; i < 5; ++i) {
        const QString said = Description(find(f, ArrayName("Label2", i)));
        EXPECT_FALSE(said.isEmpty() || said.contains(QLatin1Char('\n'))) << i;
        figures << said;
    }
    for (const DrawShape& shape : GeometryFigures()) {
        if (shape.kind == DrawShape::Kind::Caption) {
            const QString said = Spoken(shape.spoken.isEmpty() ? shape.text : shape.spoken);
            EXPECT_TRUE(figures.join(QLatin1Char('\n')).contains(said)) << said.toStdString();
        }
    }
}

TEST_F(AccessibilityTest, EveryDrillAfterStartAtEachLevelAndAfterGrade)
{
    for (const QString& name : program.registry().names()) {
        auto* f = qobject_cast<DrillForm*>(open(name));
        if (!f) {
            program.registry().closeAll();
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        activate(f);
        const std::set<QString> ungraded = kUngraded.count(name) ? kUngraded.at(name) : std::set<QString>{};
        for (const char* level : {"Option5", "Option6", "Option7"}) {
            if (auto* option = f->findChild<QRadioButton*>(QLatin1String(level)))
                option->setChecked(true);
            click(f, QStringLiteral("Command1"));
            ExpectNamedControls(f, std::string("after Start at ") + level);
            if (name != QLatin1String("Form16")) // its problems are read as they are asked
                ExpectProblemsRead(f, kUnread.count(name) ? kUnread.at(name) : std::set<QString>{});
            if (!f->hasLevel())
                break;
        }
        QWidget* firstAnswer = QApplication::focusWidget();
        // Form16 grades the boxes that asked their question; Tab reaches, and so asks, them all.
        const std::vector<QWidget*> answers = ExpectTabChain(f);
        f->grade();
        ExpectNamedControls(f, "after Grade");
        int wrong = 0;
        ExpectMarks(f, ungraded, &wrong);
        // The score box is what Grade announces (the bus test hears it): a
        // notification that speaks the score it shows.
        auto* score = f->findChild<QLabel*>(f->scoreName());
        EXPECT_EQ(Accessible(score)->role(), QAccessible::Notification);
        static const QRegularExpression points(QStringLiteral("^\\s*(-?[0-9]+)\\s*てん"));
        const auto shown = points.match(score->text());
        const auto spoken = points.match(Name(score));
        ASSERT_TRUE(shown.hasMatch() && spoken.hasMatch()) << Name(score).toStdString();
        EXPECT_EQ(spoken.captured(1), shown.captured(1));
        // The pupil is at the first wrong answer.
        const auto firstWrong = std::find_if(answers.begin(), answers.end(), [](QWidget* box) {
            return Description(box).startsWith(QStringLiteral("まちがい"));
        });
        ASSERT_GT(wrong, 0);
        ASSERT_NE(firstWrong, answers.end());
        EXPECT_EQ(QApplication::focusWidget(), *firstWrong);

        // The corrections typed back are right, and the focus stays where it was.
        if (name != QLatin1String("Form13")) { // the story grades each question once
            std::map<QString, QString> corrections;
            for (const QLabel* label : f->findChildren<QLabel*>())
                if (label->isVisibleTo(f))
                    corrections[label->accessibleDescription()] = label->text();
            for (AnswerBox* box : f->findChildren<AnswerBox*>()) {
                const auto c = corrections.find(Name(box) + QStringLiteral(" の こたえ"));
                if (!ungraded.count(box->objectName()))
                    box->setText(c == corrections.end() ? box->text() : c->second);
            }
            QWidget* grade = f->findChild<QWidget*>(QStringLiteral("Command3"));
            grade->show(); // Form9 and Form10 hide it once they have graded
            grade->setFocus();
            f->grade();
            wrong = 0;
            ExpectMarks(f, ungraded, &wrong);
            EXPECT_EQ(wrong, 0);
            // Where Grade hides itself, the pupil goes back to the first answer, never to End.
            EXPECT_EQ(QApplication::focusWidget(), grade->isVisible() ? grade : firstAnswer);
        }
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
