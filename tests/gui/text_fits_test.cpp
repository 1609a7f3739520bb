// Every text of every window stays inside its control: nothing clipped,
// nothing running into its neighbour, checked with font metrics on the
// fonts the texts are drawn in. And every character can be drawn, from that
// font or another installed one: one that none has would be an empty box.
#include "support/program_fixture.h"

#include "frame/drill_form.h"
#include "frame/fit_label.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <limits>

namespace sansu::test {
namespace {

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

bool Shown(const QWidget* w) { return w->isVisibleTo(w->window()); }

void ExpectInsideWindow(const QWidget* w)
{
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(w->window()->rect().contains(r)) << Name(w) << " reaches outside its window";
}

void ExpectEveryGlyphInFont(const QWidget* w, const QString& text, const QFont& font)
{
    const QFontMetricsF fm(font);
    for (const char32_t c : text.toUcs4()) {
        if (c != U'\n' && c != U'\r') {
            EXPECT_TRUE(fm.inFontUcs4(c)) << Name(w) << ": U+" << std::hex << unsigned(c) << " of \""
                                          << text.toStdString() << "\" is not in " << font.family().toStdString();
        }
    }
}

void ExpectLabelFits(const QLabel* label)
{
    if (label->text().isEmpty() || !Shown(label))
        return;
    ExpectEveryGlyphInFont(label, label->text(), label->font());
    ExpectInsideWindow(label);
    const auto* fitted = qobject_cast<const FitLabel*>(label);
    if (!fitted)
        return; // sized to its text
    const TextFit fit = fitted->fit();
    // The fit the label keeps (and the one every window opened again takes)
    // is the one measuring gives now.
    EXPECT_EQ(fit, MeasureFit(fitted->shownText(), label->font(), fitted->textRoom().size(), label->alignment()))
        << Name(label) << ": \"" << label->text().toStdString() << "\" kept as another fit";
    EXPECT_TRUE(fit.fits) << Name(label) << ": \"" << label->text().toStdString() << "\" does not fit";
    const QFontMetricsF fm(fit.font);
    const QRect room = fitted->textRoom();
    for (const QString& line : fit.lines)
        EXPECT_LE(fm.horizontalAdvance(line.trimmed()), room.width()) << Name(label) << ": " << line.toStdString();
    // Nothing of the glyphs is cut off at the top or the bottom.
    const QRectF ink = InkRect(fit.lines, fit.font, room.size(), label->alignment()).translated(fit.shift);
    EXPECT_GE(ink.top(), -0.5) << Name(label);
    EXPECT_LE(ink.bottom(), room.height() + 0.5) << Name(label);
    // A one-line box never wraps its text.
    if (IsOneLineBox(label->text(), label->font(), room.size())) {
        EXPECT_EQ(fit.lines.size(), 1) << Name(label);
    }
}

void ExpectBoxFits(const QLineEdit* box)
{
    if (!Shown(box))
        return;
    ExpectInsideWindow(box);
    ExpectEveryGlyphInFont(box, box->text(), box->font());
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins m = box->textMargins();
    // QLineEdit keeps 2 pixels on either side; at least 1 more keeps digits off the border.
    const qreal room = contents.width() - m.left() - m.right() - 4 - 2;
    EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(box->text()), room)
        << Name(box) << ": \"" << box->text().toStdString() << "\" touches its border";
}

void ExpectButtonFits(const QAbstractButton* button)
{
    if (!Shown(button))
        return;
    ExpectInsideWindow(button);
    ExpectEveryGlyphInFont(button, button->text(), button->font());
    int room = button->width() - 4;
    if (const auto* option = qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton o;
        o.initFrom(option);
        room = option->width() - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, option)
            - option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, option);
    }
    EXPECT_LE(QFontMetricsF(button->font()).horizontalAdvance(button->text()), room) << Name(button);
}

void ExpectEverythingFits(QWidget* window)
{
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->pixmap().isNull())
            ExpectLabelFits(l);
    for (const QLineEdit* b : window->findChildren<QLineEdit*>())
        ExpectBoxFits(b);
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        ExpectButtonFits(b);
    for (const QGroupBox* f : window->findChildren<QGroupBox*>())
        ExpectEveryGlyphInFont(f, f->title(), f->font());
}

class TextFitsTest : public ProgramFixture {};

TEST_F(TextFitsTest, EveryTextOfEveryWindowFitsItsControl)
{
    // Every draw gives its largest value, which makes the longest numbers.
    random.fillWith(std::nextafter(1.0f, 0.0f));
    for (const QString& name : program.registry().names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        settle();
        ExpectEverythingFits(w);
        if (auto* drill = qobject_cast<DrillForm*>(w)) {
            if (auto* top = w->findChild<QRadioButton*>(QStringLiteral("Option7")))
                top->setChecked(true);
            click(w, QStringLiteral("Command1"));
            settle();
            SCOPED_TRACE("after Start");
            ExpectEverythingFits(w);
            drill->grade();
            settle();
            SCOPED_TRACE("after Grade");
            ExpectEverythingFits(w);
        }
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
