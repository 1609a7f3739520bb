// Every window whole on the screen it opens on, at the display scale and on
// the screen of this process (ctest runs these on a 1280 x 1024 screen at
// 100 %, on a 1366 x 768 one at 150 % and on a 1920 x 1080 one at 200 %),
// with a panel along the screen's foot as a desktop has: the window's frame
// inside the screen's available area, and the control with the keyboard
// focus inside what the window shows of itself after every key (Tab and
// Shift+Tab round the window, Start, Enter and the arrow keys in the boxes,
// Grade's first wrong answer). A window that fits again after it did not is
// as it was made, to the pixel.
#include "x11/work_area_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"

#include <QRadioButton>
#include <QScrollBar>
#include <set>

namespace sansu::test {
namespace {

// What of the window is on view: the part of its controls its view shows,
// or all of it, as far as it lies within the screen's available area.
QRect OnView(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect onScreen(window->mapFromGlobal(area.topLeft()), area.size());
    if (QScrollArea* view = ViewOf(window))
        return QRect(view->viewport()->mapTo(window, QPoint()), view->viewport()->size()) & onScreen;
    return window->rect() & onScreen;
}

std::string Describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// The controls Tab stops at: of a level's option buttons only the chosen one.
std::set<QWidget*> TabStops(QWidget* window)
{
    std::set<QWidget*> stops;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        const auto* option = qobject_cast<QRadioButton*>(c);
        if (c->isVisibleTo(window) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && (!option || option->isChecked()))
            stops.insert(c);
    }
    return stops;
}

class ScrollToFitTest : public WorkAreaFixture {
protected:
    static QWidget* focused() { return QApplication::focusWidget(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
        settle();
    }

    // The control with the focus is whole on view.
    void expectFocusOnView(QWidget* window, const char* after)
    {
        QWidget* f = focused();
        ASSERT_NE(f, nullptr) << "nothing has the focus after " << after;
        if (f == window)
            return;
        const QRect at(f->mapTo(window, QPoint()), f->size());
        EXPECT_TRUE(OnView(window).contains(at)) << f->objectName().toStdString() << " after " << after << ": "
                                                 << Describe(at) << ", on view " << Describe(OnView(window));
        ++checked;
    }

    // Scrolls the window's view to its far end, away from where it shows now.
    static void scrollAway(QWidget* window)
    {
        if (QScrollArea* view = ViewOf(window)) {
            for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
                bar->setValue(bar->value() > (bar->minimum() + bar->maximum()) / 2 ? bar->minimum() : bar->maximum());
            settle();
        }
    }

    // Tab (or Shift+Tab) round the window from the control with the focus:
    // each stop once, each on view.
    void tabRound(QWidget* window, Qt::KeyboardModifiers modifiers)
    {
        std::set<QWidget*> stops = TabStops(window);
        QWidget* first = focused();
        const std::size_t count = stops.size();
        for (std::size_t step = 0; step <= count; ++step) {
            stops.erase(focused());
            scrollAway(window);
            press(Qt::Key_Tab, modifiers);
            expectFocusOnView(window, modifiers ? "Shift+Tab" : "Tab");
            if (focused() == first)
                break;
        }
        EXPECT_EQ(focused(), first) << "Tab comes round";
        for (QWidget* c : stops)
            ADD_FAILURE() << c->objectName().toStdString() << " is never reached with Tab";
    }

    // Start, then from the first box Enter and each arrow key as far as they
    // go in the boxes, then Grade with the view scrolled away.
    void walkDrill(DrillForm* form)
    {
        auto* start = find<QWidget>(form, QStringLiteral("Command1"));
        start->setFocus(Qt::TabFocusReason);
        scrollAway(form);
        press(Qt::Key_Space);
        ASSERT_TRUE(form->started());
        expectFocusOnView(form, "Start");
        QWidget* firstBox = focused();
        const qsizetype boxes = form->findChildren<AnswerBox*>().size();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            firstBox->setFocus(Qt::OtherFocusReason);
            for (qsizetype i = 0; i < boxes && qobject_cast<AnswerBox*>(focused()); ++i) {
                scrollAway(form);
                press(key);
                expectFocusOnView(form, key == Qt::Key_Return ? "Enter" : "an arrow key");
            }
        }
        auto* grade = find<QWidget>(form, QStringLiteral("Command3"));
        if (!grade->isVisibleTo(form))
            return;
        grade->setFocus(Qt::TabFocusReason);
        scrollAway(form);
        press(Qt::Key_Space);
        expectFocusOnView(form, "Grade");
    }

    // Page Down goes down a page at a time to the foot of a window that
    // scrolls, and Page Up back to its head, with the focus in the control
    // at the window's head.
    void pageThrough(QWidget* window)
    {
        QScrollArea* view = ViewOf(window);
        if (!view)
            return;
        QWidget* head = nullptr;
        for (QWidget* c : TabStops(window))
            if (!head || c->mapTo(window, QPoint()).y() < head->mapTo(window, QPoint()).y())
                head = c;
        if (head)
            head->setFocus(Qt::OtherFocusReason);
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->minimum());
        for (const auto& [key, end] : {std::pair{Qt::Key_PageDown, bar->maximum()}, std::pair{Qt::Key_PageUp, bar->minimum()}}) {
            for (int i = 0; i < 20 && bar->value() != end; ++i) {
                const int before = bar->value();
                press(key);
                ASSERT_TRUE(key == Qt::Key_PageDown ? bar->value() > before : bar->value() < before)
                    << (key == Qt::Key_PageDown ? "Page Down" : "Page Up") << " does not move from " << before;
            }
            EXPECT_EQ(bar->value(), end);
        }
    }

    int checked = 0;
};

TEST_F(ScrollToFitTest, EveryWindowIsWithinTheAvailableAreaWithTheFocusedControlOnView)
{
    for (const QString& name : program.registry().names()) {
        // The records window lays itself out in the room it has and scrolls
        // by a view of its own (records_window_size_test.cpp).
        if (name == QLatin1String("Records"))
            continue;
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        ASSERT_NE(window, nullptr);
        activate(window);
        settle();
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << Describe(window->frameGeometry()) << " is not within " << Describe(area);
        expectFocusOnView(window, "opening");
        if (TabStops(window).size() > 1) {
            tabRound(window, Qt::NoModifier);
            tabRound(window, Qt::ShiftModifier);
        }
        if (auto* form = qobject_cast<DrillForm*>(window))
            walkDrill(form);
        pageThrough(window);
        saveScreenshot(window, QStringLiteral("fit-%1.png").arg(name));
        program.registry().closeAll();
        settle();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ScrollToFitTest, AWindowThatFitsAgainIsAsItWasMade)
{
    const QRect screen = DeviceScreen();
    for (const QString& name : program.registry().names()) {
        if (name == QLatin1String("Records"))
            continue; // sized by its own layout
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        ASSERT_NE(window, nullptr);
        activate(window);
        settle();
        if (ViewOf(window)) {
            // Larger than this screen leaves it: there is nothing to compare with.
            program.registry().closeAll();
            settle();
            continue;
        }
        const QImage made = window->grab().toImage();
        const QSize size = window->size();
        std::vector<std::pair<QWidget*, QRect>> places;
        for (QObject* child : window->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
                places.emplace_back(w, w->geometry());
        std::vector<QWidget*> chain;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus)
                chain.push_back(w);

        // A panel that leaves the window a third of its height.
        const int third = qRound(size.height() * window->devicePixelRatioF() / 3);
        ASSERT_TRUE(SetWorkArea(screen.adjusted(0, 0, 0, third - screen.height())));
        settle();
        ASSERT_NE(ViewOf(window), nullptr) << "no view where the window does not fit";
        EXPECT_LE(window->height(), size.height() / 3 + 1);
        QWidget* had = focused();
        pageThrough(window);
        if (had)
            had->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> scrolled;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus)
                scrolled.push_back(w);
        EXPECT_EQ(scrolled, chain) << "the order of Tab changed in the view";
        for (const auto& [w, at] : places)
            EXPECT_EQ(w->geometry(), at) << w->objectName().toStdString() << " moved on its surface";

        ASSERT_TRUE(SetWorkArea(screen.adjusted(0, 0, 0, -kPanel)));
        settle();
        EXPECT_EQ(ViewOf(window), nullptr);
        EXPECT_EQ(window->size(), size);
        for (const auto& [w, at] : places) {
            EXPECT_EQ(w->parentWidget(), window) << w->objectName().toStdString();
            EXPECT_EQ(w->geometry(), at) << w->objectName().toStdString();
        }
        std::vector<QWidget*> again;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus)
                again.push_back(w);
        EXPECT_EQ(again, chain);
        EXPECT_TRUE(window->grab().toImage() == made) << "the window looks other than it was made";
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
