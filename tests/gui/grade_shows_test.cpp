// Grading changes what the controls draw, not which controls are shown: on
// an X server every control shown in the window under the pointer costs a
// round trip to the server (Qt asks where the pointer is, to send enter and
// leave events), which a fraction bar, never reacting to the pointer, must
// not pay.
#include "support/program_fixture.h"

#include "frame/drill_form.h"
#include "frame/line_control.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

// Counts the controls (not windows) shown while it is alive.
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !static_cast<QWidget*>(watched)->isWindow())
            shown << watched->objectName();
        return false;
    }
};

class GradeShowsTest : public ProgramFixture {};

TEST_F(GradeShowsTest, FractionBarsAppearWithoutShowingAControl)
{
    for (const char* name : {"Form4", "Form6"}) {
        SCOPED_TRACE(name);
        auto* form = open<DrillForm>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr);
        find<QRadioButton>(form, QStringLiteral("Option7"))->setChecked(true);
        click(form, QStringLiteral("Command1"));
        settle();
        const auto drawnBars = [form] {
            int n = 0;
            for (const QWidget* w : form->findChildren<QWidget*>())
                n += w->objectName().endsWith(QLatin1String("-bar")) && LineShown(w);
            return n;
        };
        const int before = drawnBars();
        ShowCounter counter;
        form->grade();
        EXPECT_GT(drawnBars(), before) << "grading draws the red fractions' bars";
        EXPECT_EQ(counter.shown, QStringList());
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
