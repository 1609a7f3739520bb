// A pupil sees where the keyboard is, in every window and every colour
// setting: every control that takes the focus (boxes, buttons, option
// buttons, tables) shows, once it has it, a ring two pixels deep round its
// place, every pixel of which changes at least 3:1 from the same pixel
// without the focus, read from the window's own pixels (ReadFocusChange).
// A table's ring stands round its chosen row.
#include "support/program_fixture.h"
#include "support/shown_pixels.h"

#include "frame/drill_form.h"
#include "frame/look.h"
#include "frame/rounded_controls.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <map>

namespace sansu::test {
namespace {

class FocusRingsTest : public ProgramFixture, public ::testing::WithParamInterface<Colours> {
protected:
    ~FocusRingsTest() override { ShowColours(Colours::Plain); }

    // Where the ring of `control` must stand, in its window's coordinates:
    // round the control; an option button's, in the room round it; a
    // table's, round its chosen row (round all of it without rows).
    static QRect RingPlace(QWidget* window, QWidget* control)
    {
        if (auto* table = qobject_cast<QTableWidget*>(control)) {
            if (table->rowCount() == 0)
                return {table->viewport()->mapTo(window, QPoint()), table->viewport()->size()};
            if (table->currentRow() < 0)
                table->setCurrentCell(0, 0);
            const int row = table->currentRow();
            const QRect band = table->visualItemRect(table->item(row, 0))
                                   .united(table->visualItemRect(table->item(row, table->columnCount() - 1)));
            return {table->viewport()->mapTo(window, band.topLeft()), band.size()};
        }
        const QRect own(control->mapTo(window, QPoint()), control->size());
        if (qobject_cast<QRadioButton*>(control))
            return own.adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth);
        return own;
    }
};

TEST_P(FocusRingsTest, EveryControlThatTakesTheFocusShowsARingOfTwoPixelsAt3To1)
{
    ShowColours(GetParam());
    std::map<QString, int> ringed; // by kind of control
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        activate(w);
        // Every control a drill shows once it has started (Form13's つぎへ).
        if (auto* drill = qobject_cast<DrillForm*>(w))
            drill->start();
        for (auto* button : w->findChildren<QAbstractButton*>())
            button->show();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus
                || qobject_cast<QScrollBar*>(c) || c->focusProxy())
                continue;
            const QString where = name + QLatin1Char(' ') + c->objectName() + QStringLiteral(" (")
                                + QLatin1String(c->metaObject()->className()) + QLatin1Char(')');
            const FocusChange change = ReadFocusChange(w, c, RingPlace(w, c));
            EXPECT_TRUE(change.ring) << where.toStdString() << ": " << change.why.toStdString();
            if (change.ring)
                ++ringed[dynamic_cast<RoundedButton*>(c) ? QStringLiteral("sansu::RoundedButton")
                                                         : QLatin1String(c->metaObject()->className())];
        }
        program.registry().closeAll();
        settle();
    }
    // Boxes of every kind, the program's buttons and the toolkit's, option
    // buttons and the records' tables were all among them.
    for (const char* kind : {"sansu::AnswerBox", "sansu::TextBox", "sansu::RoundedButton", "QPushButton", "QRadioButton",
                             "sansu::RecordsTable"})
        EXPECT_GT(ringed[QLatin1String(kind)], 0) << kind;
}

INSTANTIATE_TEST_SUITE_P(EverySetting, FocusRingsTest,
                         ::testing::Values(Colours::Plain, Colours::Clear, Colours::Inverted),
                         [](const auto& info) { return ColoursName(info.param).toStdString(); });

} // namespace
} // namespace sansu::test
