// What a screen reader is given is kana and ASCII digits, in every window
// and every state the program reaches: names and descriptions of everything
// in a window's accessible tree, the score Grade announces, the notices and
// the one message box. A voice that meets a kanji says "Chinese letter" and
// passes over a full-width digit; a braille display shows kana too. A text
// shown with kanji is named by its reading, kept beside it, and the reading
// is of the text the control shows now.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/spoken_reading.h"
#include "reading/kana_text.h"
#include "reading/ruby_text.h"
#include "shell/login_form.h"
#include "printer/print_outcome.h"
#include "shell/notice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <set>

namespace sansu::test {
namespace {

QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

bool ReadableAsKana(const QString& text) { return !NeedsReading(text.toStdU16String()); }

// The text a control shows, without the ampersand that marks an access key.
QString ShownOf(const QWidget* w)
{
    QString text;
    if (w->isWindow())
        text = w->windowTitle();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(w))
        text = group->title();
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x1f")).remove(QLatin1Char('&')).replace(QChar(0x1f), QLatin1Char('&'));
}

class SpokenKanaTest : public ProgramFixture {
protected:
    // Everything reached from `window` down its accessible tree says kana;
    // a control showing kanji is named by the reading of what it shows.
    void expectKana(QWidget* window, const std::string& state)
    {
        SCOPED_TRACE(window->objectName().toStdString() + " " + state);
        std::vector<QAccessibleInterface*> open{Accessible(window)};
        while (!open.empty()) {
            QAccessibleInterface* iface = open.back();
            open.pop_back();
            const QString where = iface->object() ? iface->object()->objectName() : QStringLiteral("(item)");
            for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
                const QString said = iface->text(t);
                ++said_;
                EXPECT_TRUE(ReadableAsKana(said)) << where.toStdString() << (t == QAccessible::Name ? " is called " : " is described as ")
                                                  << said.toStdString();
            }
            if (iface->object() && iface->object()->isWidgetType())
                expectReadingOfShown(static_cast<QWidget*>(iface->object()));
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface* child = iface->child(i))
                    open.push_back(child);
        }
    }

    // A control whose text needs a reading was given the reading of that
    // very text (not of a text it showed before), or a name of its own.
    static void expectReadingOfShown(QWidget* w)
    {
        const QString shown = ShownOf(w);
        if (ReadableAsKana(shown))
            return;
        const QString marks = ReadingMarks(w);
        if (marks.isEmpty()) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString() << " shows "
                                                        << shown.toStdString() << " and has no reading";
            return;
        }
        EXPECT_EQ(QString::fromStdU16String(ShownText(marks.toStdU16String())), shown)
            << w->objectName().toStdString() << " shows " << shown.toStdString() << " and is read as "
            << marks.toStdString();
    }

    // Start at every level, every problem posed, Grade, and every question
    // the drill asks after the first.
    void walkDrill(DrillForm* f)
    {
        const std::vector<const char*> levels = f->hasLevel() ? std::vector<const char*>{"Option5", "Option6", "Option7"}
                                                               : std::vector<const char*>{nullptr};
        // Every operation a drill offers, each at every level.
        std::vector<QRadioButton*> operations;
        for (const char* name : {"Option1", "Option2", "Option3", "Option4"})
            if (auto* o = f->findChild<QRadioButton*>(QLatin1String(name)))
                operations.push_back(o);
        if (operations.empty())
            operations.push_back(nullptr);
        for (QRadioButton* operation : operations) {
            if (operation)
                operation->setChecked(true);
            for (const char* level : levels) {
                if (level)
                    f->findChild<QRadioButton*>(QLatin1String(level))->setChecked(true);
                click(f, QStringLiteral("Command1"));
                expectKana(f, std::string("after Start at ") + (level ? level : "its level"));
                for (AnswerBox* box : f->findChildren<AnswerBox*>())
                    QTest::mouseClick(box, Qt::LeftButton);
                expectKana(f, "with every problem posed");
                for (int asked = 0; asked < 6; ++asked) {
                    f->grade();
                    expectKana(f, "after Grade");
                    auto* next = f->findChild<QAbstractButton*>(QStringLiteral("Command4"));
                    if (!next || !next->isVisibleTo(f))
                        break;
                    next->click();
                    expectKana(f, "at the next question");
                }
            }
        }
    }

    int said_ = 0;
};

TEST_F(SpokenKanaTest, EveryWindowInEveryStateSaysKana)
{
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        settle();
        expectKana(w, "opened");
        if (auto* drill = qobject_cast<DrillForm*>(w))
            walkDrill(drill);
        program.registry().closeAll();
        settle();
    }
    EXPECT_GT(said_, 10000);
}

// What the program announces and shows in a notice.
TEST_F(SpokenKanaTest, NoticesAndTheSignInRefusalSayKana)
{
    QWidget* menu = open(QStringLiteral("Form1"));
    QStringList said{PrintingText()};
    for (const PrintOutcome outcome : {PrintOutcome::Printed, PrintOutcome::Sent, PrintOutcome::NoPrinter,
                                       PrintOutcome::Failed, PrintOutcome::Busy, PrintOutcome::NoAnswer})
        said << PrintOutcomeText(outcome);
    for (const QString& text : said) {
        Notice::showBelow(find(menu, QStringLiteral("Command2")), Notice::Kind::Printing, text);
        expectKana(menu, "with a print notice");
        for (const Notice* notice : menu->findChildren<Notice*>())
            EXPECT_TRUE(ReadableAsKana(notice->text())) << notice->text().toStdString();
        // A pupil who cannot see the line hears it.
        const auto* voice = menu->findChild<QLabel*>(QStringLiteral("sansuVoice"));
        ASSERT_NE(voice, nullptr) << "a notice is not announced";
        EXPECT_EQ(voice->accessibleName(), text);
    }
    auto* login = open<LoginForm>(QStringLiteral("frmLogin"));
    ASSERT_NE(login, nullptr);
    bool seen = false;
    QTimer::singleShot(0, login, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        expectKana(box, "the refusal");
        seen = true;
        box->accept();
    });
    login->showRefusal(login);
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace sansu::test
