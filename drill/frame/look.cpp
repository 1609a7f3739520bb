/*
 * Keeps each control's design colours as properties on the control and works out its palette from
 * them for the setting held on the application object. The setters record the design colour and
 * show it at once; a change of setting goes back to the records, so a colour already converted is
 * never converted again. The setting has to be stored before palettes, pictures and
 * kColoursChanged handlers are brought up to date, because they may read it through ShownColours.
 */
#include "frame/look.h"

#include "frame/pictures.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace sansu {
namespace {

constexpr char kColoursProperty[] = "sansuColours";
constexpr char kInk[] = "sansuInk";
constexpr char kGround[] = "sansuGround";
constexpr char kLine[] = "sansuLine";
constexpr char kBackground[] = "sansuBackground";

// A property never set gives an invalid variant, so a missing colour stays distinct from a kept
// 0x000000, which reads back as the number 0.
std::optional<QRgb> Kept(const QWidget* w, const char* name)
{
    const QVariant v = w->property(name);
    return v.isValid() ? std::optional<QRgb>(v.toUInt()) : std::nullopt;
}

// The control's palette made again from its design colours: only the
// roles it has of its own, the rest from the window and the application.
void ShowDesign(QWidget* w, Colours colours)
{
    const std::optional<QRgb> ink = Kept(w, kInk);
    const std::optional<QRgb> ground = Kept(w, kGround);
    const std::optional<QRgb> line = Kept(w, kLine);
    const std::optional<QRgb> background = Kept(w, kBackground);
    // With nothing kept, the palette is left alone and the control goes on inheriting.
    if (!ink && !ground && !line && !background)
        return;
    QPalette palette;
    if (ink) {
        const QColor shown(ShownInk(colours, *ink));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, shown);
    }
    if (ground) {
        const QColor shown(ShownGround(colours, *ground));
        palette.setColor(QPalette::Window, shown);
        palette.setColor(QPalette::Base, shown);
    }
    // Ground, line and background all write the Window role, so where several are kept the last
    // one set here wins: background over line over ground.
    if (line)
        palette.setColor(QPalette::Window, QColor(ShownInk(colours, *line)));
    if (background)
        palette.setColor(QPalette::Window, QColor(ShownGround(colours, *background)));
    w->setPalette(palette);
}

// Every control of `window` and the window shown in the colours the
// application's setting names now; the window's own palette, where given,
// stands in for the application's.
void ShowWindow(QWidget* window, const QPalette& own)
{
    const Colours colours = ShownColours();
    window->setPalette(own);
    QWidgetList widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // A palette given for the window already has its roles set, and ShowDesign would replace
        // it with a sparse one. An empty palette has no resolve mask, so then the window is remade
        // from its kept colours like the rest.
        if (w != window || !own.resolveMask())
            ShowDesign(w, colours);
    }
    // A second pass, so that every palette is finished before a handler of the event looks at one.
    for (QWidget* w : widgets) {
        if (auto* picture = qobject_cast<QLabel*>(w); picture && picture->property("sansuPicture").isValid())
            ShowPicture(picture, picture->property("sansuPicture").toString());
        QEvent changed(kColoursChanged);
        QCoreApplication::sendEvent(w, &changed);
    }
}

} // namespace

Colours ShownColours()
{
    if (!qApp)
        return Colours::Plain;
    const QVariant v = qApp->property(kColoursProperty);
    const int c = v.isValid() ? v.toInt() : 0;
    // A number that names neither of the other settings falls back to Plain.
    return c == static_cast<int>(Colours::Clear) || c == static_cast<int>(Colours::Inverted) ? static_cast<Colours>(c)
                                                                                             : Colours::Plain;
}

void ShowColours(Colours colours)
{
    if (colours == ShownColours())
        return;
    qApp->setProperty(kColoursProperty, static_cast<int>(colours));
    // Begins from the style's own palette, not the application's present one, so repeated changes
    // do not build on each other.
    QApplication::setPalette(ShownPalette(colours, QApplication::style()->standardPalette()));
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets)
        ShowDesign(w, colours);
    for (QWidget* w : widgets) {
        if (auto* picture = qobject_cast<QLabel*>(w); picture && picture->property("sansuPicture").isValid())
            ShowPicture(picture, picture->property("sansuPicture").toString());
        QEvent changed(kColoursChanged);
        QCoreApplication::sendEvent(w, &changed);
        w->update();
    }
}

DesignedColoursWhile::DesignedColoursWhile(QWidget* window)
    : window_(window)
    , shown_(ShownColours())
{
    // The destructor makes the same test on shown_, so a window already plain is left untouched at
    // both ends.
    if (shown_ == Colours::Plain)
        return;
    qApp->setProperty(kColoursProperty, static_cast<int>(Colours::Plain));
    // Every role the window's own, so that none comes from the application.
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette designed;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            designed.setBrush(group, role, standard.brush(group, role));
        }
    }
    // ShowWindow passes over the window itself when given this palette, so its kept background has
    // to be put in here.
    if (const std::optional<QRgb> background = Kept(window_, kBackground))
        designed.setColor(QPalette::Window, QColor(*background));
    ShowWindow(window_, designed);
}

DesignedColoursWhile::~DesignedColoursWhile()
{
    if (shown_ == Colours::Plain)
        return;
    qApp->setProperty(kColoursProperty, static_cast<int>(shown_));
    // The application's palette was not touched meanwhile, so an empty one lets the window inherit
    // from it again.
    ShowWindow(window_, QPalette());
}

void SetDesignColours(QWidget* w, std::optional<QRgb> ink, std::optional<QRgb> ground)
{
    if (!ink && !ground)
        return;
    const Colours colours = ShownColours();
    // Made from the control's palette as it stands, as the controls always
    // were: a control shown as designed gets the very palette it had.
    QPalette palette = w->palette();
    if (ink) {
        // The design colour is kept, not the shown one, as the next change converts from it.
        w->setProperty(kInk, *ink);
        const QColor shown(ShownInk(colours, *ink));
        palette.setColor(QPalette::WindowText, shown);
        palette.setColor(QPalette::Text, shown);
        palette.setColor(QPalette::ButtonText, shown);
    }
    if (ground) {
        w->setProperty(kGround, *ground);
        const QColor shown(ShownGround(colours, *ground));
        palette.setColor(QPalette::Window, shown);
        palette.setColor(QPalette::Base, shown);
    }
    w->setPalette(palette);
}

void SetDesignBackground(QWidget* window, QRgb ground)
{
    window->setProperty(kBackground, ground);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(ShownGround(ShownColours(), ground)));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void KeepDesignInk(QWidget* control, QRgb ink) { control->setProperty(kInk, ink); }

void SetDesignLine(QWidget* line, QRgb ink)
{
    line->setProperty(kLine, ink);
    QPalette palette = line->palette();
    // Converted as an ink although it fills the Window role, since a line has to stand out from
    // the ground as text does.
    palette.setColor(QPalette::Window, QColor(ShownInk(ShownColours(), ink)));
    line->setPalette(palette);
}

} // namespace sansu
