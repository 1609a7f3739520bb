// Rules every drill window keeps, checked on every drill the program knows,
// so that a new drill is held to them without a test of its own.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <vector>

namespace sansu::test {
namespace {

// Everything a pupil can see of a window's texts and colours.
std::map<QString, QString> Appearance(QWidget* window)
{
    std::map<QString, QString> seen;
    auto look = [](const QWidget* w, QPalette::ColorRole fg, QPalette::ColorRole bg) {
        return QStringLiteral("%1 %2 %3")
            .arg(w->palette().color(fg).name(), w->palette().color(bg).name(),
                 w->isVisibleTo(w->window()) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    };
    for (const QLabel* l : window->findChildren<QLabel*>())
        seen[l->objectName()] = l->text() + QLatin1Char(' ') + look(l, QPalette::WindowText, QPalette::Window);
    for (const QLineEdit* b : window->findChildren<QLineEdit*>())
        seen[b->objectName()] = b->text() + QLatin1Char(' ') + look(b, QPalette::Text, QPalette::Base);
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        seen[b->objectName()] = b->text() + QLatin1Char(' ') + look(b, QPalette::ButtonText, QPalette::Button);
    return seen;
}

class EveryDrillTest : public ProgramFixture {
protected:
    // The drill windows the registry can open.
    QStringList drills()
    {
        QStringList names;
        for (const QString& name : program.registry().names()) {
            QWidget* w = open(name);
            if (qobject_cast<DrillForm*>(w))
                names << name;
            program.registry().closeAll();
            settle();
        }
        return names;
    }
};

TEST_F(EveryDrillTest, EveryDrillOfTheMenusIsKnown)
{
    // At least the drills built so far; the list only grows.
    const QStringList names = drills();
    for (const char* form : {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11",
                             "Form12", "Form13", "Form14", "Form15", "Form16", "Form17"})
        EXPECT_TRUE(names.contains(QLatin1String(form))) << form;
}

TEST_F(EveryDrillTest, GradeBeforeTheFirstStartChangesNothing)
{
    for (const QString& name : drills()) {
        SCOPED_TRACE(name.toStdString());
        auto* f = open<DrillForm>(name);
        ASSERT_NE(f, nullptr);
        const auto before = Appearance(f);
        if (auto* grade = f->findChild<QAbstractButton*>(QStringLiteral("Command3")); grade && grade->isVisible())
            click(f, QStringLiteral("Command3"));
        else
            f->grade(); // a drill that offers no Grade yet must not grade either
        EXPECT_FALSE(f->stopwatchRunning());
        EXPECT_EQ(Appearance(f), before);
        program.registry().closeAll();
        settle();
    }
}

// The first box a pupil fills in, in reading order, that Grade reads (the
// whole-number boxes of Form9's and Form10's first problem are never read).
const std::map<QString, QString> kFirstAnswer = {
    {"Form3", "Text1(0)"},  {"Form4", "Text1(0)"},  {"Form5", "Text1(0)"},  {"Form6", "Text2(0)"},
    {"Form7", "Text2(0)"},  {"Form8", "Text2(0)"},  {"Form9", "Text1(0)"},  {"Form10", "Text1(0)"},
    {"Form11", "Text1(0)"}, {"Form12", "Text1(0)"}, {"Form13", "Text1"},    {"Form14", "Text1(0)"},
    {"Form15", "Text1(0)"}, {"Form16", "Text1(0)"}, {"Form17", "Text1(0)"},
};

TEST_F(EveryDrillTest, StartPutsTheCursorInTheFirstAnswerBox)
{
    for (const QString& name : drills()) {
        SCOPED_TRACE(name.toStdString());
        auto* f = open<DrillForm>(name);
        ASSERT_NE(f, nullptr);
        activate(f);
        click(f, QStringLiteral("Command1"));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(qobject_cast<AnswerBox*>(focused)) << focused->objectName().toStdString();
        if (kFirstAnswer.count(name)) {
            EXPECT_EQ(focused->objectName(), kFirstAnswer.at(name));
        }
        program.registry().closeAll();
        settle();
    }
}

TEST_F(EveryDrillTest, EveryPictureIsShownAndAPictureOfSeveralWindowsIsReadOnce)
{
    // A picture is a label that scales its pixmap to its own size. The same
    // picture in another window is the same pixmap, not a second copy.
    std::vector<QPixmap> seen;
    int shared = 0;
    for (const QString& name : program.registry().names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        for (const QLabel* picture : w->findChildren<QLabel*>()) {
            if (!picture->hasScaledContents())
                continue;
            const QPixmap pixmap = picture->pixmap();
            ASSERT_FALSE(pixmap.isNull()) << picture->objectName().toStdString();
            const QImage image = pixmap.toImage();
            const auto same = std::find_if(seen.begin(), seen.end(), [&](const QPixmap& p) {
                return p.size() == pixmap.size() && p.toImage() == image;
            });
            if (same == seen.end()) {
                seen.push_back(pixmap);
                continue;
            }
            EXPECT_EQ(same->cacheKey(), pixmap.cacheKey()) << picture->objectName().toStdString();
            ++shared;
        }
        program.registry().closeAll();
        settle();
    }
    // The bear stands in most drills.
    EXPECT_GT(shared, 5);
}

TEST_F(EveryDrillTest, TabFromAnAnswerVisitsOnlyBoxesThePupilFillsIn)
{
    for (const QString& name : drills()) {
        SCOPED_TRACE(name.toStdString());
        auto* f = open<DrillForm>(name);
        ASSERT_NE(f, nullptr);
        activate(f);
        click(f, QStringLiteral("Command1"));
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        const int stops = static_cast<int>(f->findChildren<QWidget*>().size());
        for (int i = 0; i < stops; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            if (auto* box = qobject_cast<QLineEdit*>(now)) {
                // Answer boxes and the header boxes for date and name; never a given term.
                EXPECT_TRUE(qobject_cast<AnswerBox*>(box) || box->objectName().startsWith(QLatin1String("Text11(")))
                    << "Tab reached " << box->objectName().toStdString();
            }
            if (now == first)
                break;
        }
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
