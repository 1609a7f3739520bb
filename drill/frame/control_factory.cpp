/*
 * Turns control definitions into Qt widgets: a maker chosen by kind creates each widget and sets
 * what is particular to it, then a shared placing step gives it its name, spoken text, font,
 * colours and place. Fitting text to a box comes last, because it measures the font and width that
 * placing has just set. Pictures are likewise filled in only once their box has its size. Nothing
 * is kept here between calls; what a label needs later travels with it as a property.
 */
#include "frame/control_factory.h"

#include "frame/accessible_roles.h"
#include "frame/answer_box.h"
#include "frame/box_fit.h"
#include "frame/fit_label.h"
#include "frame/line_control.h"
#include "frame/look.h"
#include "frame/pictures.h"
#include "frame/rounded_controls.h"
#include "frame/spoken_reading.h"
#include "frame/text_box.h"
#include "frame/text_fit.h"
#include "frame/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace sansu {
namespace {

// Dynamic property that carries the definition's autoSize flag on the label itself, so that
// SetLabelText can tell the two sorts of label apart without the definition.
constexpr char kAutoSize[] = "sansuAutoSize";

void applyPalette(QWidget* w, const Style& style)
{
    // A control without colours of its own keeps the window's palette, shared
    // with every other such control, instead of a copy of it.
    SetDesignColours(w, style.fg, style.bg);
}

void configureLabel(QLabel* label, const ControlDef& def)
{
    label->setText(def.text);
    label->setAlignment(def.style.align);
    label->setAutoFillBackground(def.style.bg.has_value());
    // A label that sizes itself must not wrap, so that its width follows its text; a label of
    // fixed size wraps within its designed width.
    label->setWordWrap(!def.style.autoSize);
    if (def.style.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setProperty(kAutoSize, def.style.autoSize);
}

QWidget* makeLabel(const ControlDef& def, QWidget* parent)
{
    // A label that sizes itself to its text always fits it; every other one
    // keeps its text inside its designed box.
    QLabel* label = def.style.autoSize ? new QLabel(parent) : new FitLabel(parent);
    configureLabel(label, def);
    return label;
}

// Buttons and option buttons keep their one-line caption inside them.
void fitCaption(QAbstractButton* button, int room)
{
    // The button's current font is taken as the designed size, so the caption and the font must
    // both be set before this runs.
    button->setFont(FitOneLine(button->text(), button->font(), room).font);
}

QWidget* makeTextBox(const ControlDef& def, QWidget* parent, bool answer)
{
    QLineEdit* box = answer ? new AnswerBox(parent) : new TextBox(parent);
    box->setText(def.text);
    // Only the horizontal part of the designed alignment is kept; the text is always centred
    // vertically, even though a Style defaults to the top.
    box->setAlignment((def.style.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    box->setFrame(answer || def.style.border);
    if (def.style.bg)
        box->setAutoFillBackground(true);
    return box;
}

QWidget* makeButton(const ControlDef& def, QWidget* parent)
{
    auto* button = new RoundedButton(def.text, def.style.bg.value_or(rgb::lightBlue), def.style.fg.value_or(rgb::black),
                                     parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* makeFrame(const ControlDef& def, QWidget* parent)
{
    return new RoundedGroup(def.text, def.style.bg.value_or(rgb::lightBlue), def.style.fg.value_or(rgb::black),
                            parent);
}

QWidget* makeOption(const ControlDef& def, QWidget* parent)
{
    auto* option = new QRadioButton(def.text, parent);
    // An option stands on a ground of its own colour inside its frame (a
    // button's ground is otherwise the button colour).
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(def.style.bg.has_value());
    return option;
}

QWidget* makeLine(const ControlDef& def, QWidget* parent)
{
    return new LineControl(def.style.fg.value_or(rgb::black), parent);
}

QWidget* makeShape(const ControlDef& def, QWidget* parent)
{
    auto* shape = new RoundedOutline(def.style.fg.value_or(rgb::black), parent);
    // The outline lets clicks through to whatever it is drawn over.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

QWidget* BuildControl(const ControlDef& def, QWidget* parent)
{
    // An Option becomes a child of its Frame, found by object name, so the Frame must be built
    // first. If none is found, the control stays on the parent passed in.
    if (!def.parent.isEmpty()) {
        if (auto* holder = parent->findChild<QWidget*>(def.parent))
            parent = holder;
    }

    QWidget* w = nullptr;
    switch (def.kind) {
    case Kind::Label: w = makeLabel(def, parent); break;
    case Kind::Answer: w = makeTextBox(def, parent, true); break;
    case Kind::Field: w = makeTextBox(def, parent, false); break;
    case Kind::Given:
        w = makeTextBox(def, parent, false);
        SetSpokenRole(w, SpokenRole::GivenTerm);
        // Tabbing from an answer must not land in (and select) the problem's own numbers.
        w->setFocusPolicy(Qt::ClickFocus);
        break;
    case Kind::Button: w = makeButton(def, parent); break;
    case Kind::Frame: w = makeFrame(def, parent); break;
    case Kind::Option: w = makeOption(def, parent); break;
    case Kind::Picture: w = MakePictureLabel(parent); break;
    case Kind::Line: w = makeLine(def, parent); break;
    case Kind::Shape: w = makeShape(def, parent); break;
    }
    PlaceControl(def, w);
    if (def.kind == Kind::Picture)
        ShowPicture(static_cast<QLabel*>(w), def.text);
    return w;
}

void PlaceControl(const ControlDef& def, QWidget* w)
{
    w->setObjectName(def.name);
    if (!def.spoken.isEmpty())
        SetReading(w, def.spoken);
    if (!def.spokenDetail.isEmpty())
        w->setAccessibleDescription(Spoken(def.spokenDetail));
    const FontDef& f = def.style.font;
    const QFont font =
        qobject_cast<QLineEdit*>(w) ? TextBoxFont(f.face, f.points, f.bold) : DesignFont(f.face, f.points, f.bold);
    w->setFont(font);
    // The four kinds left out took their colours, with defaults, when they were constructed.
    if (def.kind != Kind::Line && def.kind != Kind::Shape && def.kind != Kind::Button
        && def.kind != Kind::Frame)
        applyPalette(w, def.style);
    // The position is relative to the widget's own parent, so an Option's x and y count from its
    // Frame's corner.
    w->setGeometry(TwipsRect(def.x, def.y, def.w, def.h));
    // Replaces the designed width and height with those of the text; the position stays.
    if (def.style.autoSize)
        w->adjustSize();

    if (auto* box = qobject_cast<QLineEdit*>(w))
        KeepTextInBox(box, font);
    else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(option);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, option)
            + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, option);
        // Room is what the round indicator and its gap leave: a width of 120 with 13 and 6 gives
        // 120 - 19 - 1 = 100.
        fitCaption(option, option->width() - indicator - 1);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        fitCaption(button, button->width() - 4);
    }
}

void BuildControls(std::span<const ControlDef> defs, QWidget* parent)
{
    // Order matters: a Frame must come before its Options, and creation order also sets the
    // initial tab order and which sibling lies on top.
    for (const ControlDef& def : defs)
        BuildControl(def, parent);
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // A label without the property reads as false and keeps its size.
    if (label->property(kAutoSize).toBool())
        label->adjustSize();
}

void CenterOnScreen(QWidget* window)
{
    // The window needs its final size first, as half of it is subtracted: 800x600 on an available
    // area of 1920x1080 at the origin moves to (959 - 399, 539 - 299) = (560, 240). Without a
    // primary screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void PaintBackground(QWidget* window, QRgb colour) { SetDesignBackground(window, colour); }

} // namespace sansu
