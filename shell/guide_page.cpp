/*
 * Lays out the guide from one list of control definitions, then finds the finished widgets again
 * by their object names to have them read aloud and to wire the buttons. The names are therefore
 * the link between the steps, and the controls must be built before anything is looked up. Each
 * text comes with ruby marks and is used twice: as shown text, and with the marks as its reading.
 */
#include "shell/guide_page.h"

#include "frame/control_factory.h"
#include "frame/look.h"
#include "frame/scroll_to_fit.h"
#include "frame/spoken_reading.h"
#include "frame/twips.h"
#include "printer/page_printer.h"
#include "reading/ruby_text.h"
#include "shell/guide_texts.h"
#include "shell/program.h"

#include <QKeyEvent>
#include <QPushButton>
#include <vector>

namespace sansu {
namespace {

// The rows of drills start here and follow each other at this pitch.
constexpr int kFirstRowY = 2640;
// Row k starts at 2640 + k * 375. The fifteenth row (k = 14) starts at 7890 and ends at 8220,
// within the page's height of 8400; a sixteenth would end at 8595 and need a taller page.
constexpr int kRowPitch = 375;
// Less than the pitch, which leaves a gap of 45 between the coloured boxes.
constexpr int kRowHeight = 330;

// A guide text as the page shows it and as it is read.
QString shown(const char* marked) { return QString::fromStdU16String(ShownText(QString::fromUtf8(marked).toStdU16String())); }

} // namespace

// `printer` may be null; the page then opens as usual and its print button does nothing.
GuidePage::GuidePage(Program& program, PagePrinter* printer, QWidget* parent)
    : QWidget(parent)
    , program_(program)
    , printer_(printer)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("ガイド"));
    resize(Twips(9810), Twips(8400));
    new ScrollToFit(this);
    PaintBackground(this, rgb::white);
    build();
    connectButtons();
}

// Gathers all definitions first and builds them in one go, so that the same list can be walked
// again for the reading.
void GuidePage::build()
{
    std::vector<ControlDef> defs;
    defs.push_back({"Label1", Kind::Label, 240, 240, 6600, 480, shown(GuideHeading()),
                    {.font = {Face::Gothic, 15.75, true}, .fg = 0x0000C0}, {}, QString::fromUtf8(GuideHeading())});
    defs.push_back({"Image1", Kind::Picture, 6960, 120, 720, 720, QStringLiteral(":/sansu/bear_small.png")});
    defs.push_back({"Label2", Kind::Label, 240, 840, 7440, 1680, shown(GuideParagraph()),
                    {.font = {Face::Gothic, 9.75, false}}, {}, QString::fromUtf8(GuideParagraph())});

    int k = 0;
    for (const GuideRow& row : GuideRows()) {
        const int y = kFirstRowY + k * kRowPitch;
        defs.push_back({ArrayName("Label3", k), Kind::Label, 0, y, 2400, kRowHeight, shown(row.name),
                        {.font = {Face::Gothic, 9, true}, .bg = row.colour, .align = Qt::AlignCenter}, {},
                        QString::fromUtf8(row.name)});
        // Starts 120 to the right of the name's box, which ends at 2400. A row without a spoken
        // detail holds a null pointer, and an empty text is passed for it.
        defs.push_back({ArrayName("Label4", k), Kind::Label, 2520, y, 6015, kRowHeight, shown(row.description),
                        {.font = {Face::Gothic, 9, false}, .align = Qt::AlignLeft | Qt::AlignVCenter}, {},
                        QString::fromUtf8(row.description), row.spokenDetail ? QString::fromUtf8(row.spokenDetail) : QString()});
        ++k;
    }

    defs.push_back({"Command3", Kind::Button, 7800, 1080, 975, 375, QStringLiteral("とじる"),
                    {.font = {Face::Gothic, 9, true}, .bg = rgb::lightBlue}});
    defs.push_back({"Command6", Kind::Button, 7800, 1560, 975, 375, QStringLiteral("いんさつ"),
                    {.font = {Face::Gothic, 9.75, true}, .bg = rgb::lightBlue}});
    BuildControls(defs, this);
    // Every text of the guide is read, with ふりがな where they are shown.
    for (const ControlDef& def : defs)
        if (def.kind == Kind::Label)
            ReadAsSentence(findChild<QWidget*>(def.name));
}

// Runs after build(), as both buttons are looked up by name; renaming one there means renaming it
// here and in keyPressEvent.
void GuidePage::connectButtons()
{
    // "とじる": Form1 comes forward first, then the guide closes.
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        program_.registry().showWindow(QStringLiteral("Form1"));
        close();
    });
    auto* print = findChild<QPushButton*>(QStringLiteral("Command6"));
    connect(print, &QPushButton::clicked, this, [this, print] {
        if (printer_) {
            // On paper as designed, whatever the colours on screen.
            const DesignedColoursWhile designed(this);
            // `designed` lives to the end of this block, so it is still there while the page is
            // printed.
            PrintShownPage(*printer_, ScrollToFit::surfaceOf(this), print);
        }
    });
}

// Escape presses the close button instead of closing the page itself, so that Form1 comes forward
// on this way out too.
void GuidePage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        return;
    }
    // Other keys go to the base class, which ignores them and so lets them travel on to a parent
    // widget.
    QWidget::keyPressEvent(event);
}

} // namespace sansu
