#include "shell/menu_page.h"

#include "drill_catalogue.h"
#include "frame/control_factory.h"
#include "frame/look.h"
#include "frame/scroll_to_fit.h"
#include "frame/spoken_reading.h"
#include "frame/twips.h"
#include "printer/page_printer.h"
#include "shell/menu_texts.h"
#include "shell/program.h"
#include "shell/title_show.h"

#include <QPushButton>
#include <algorithm>
#include <span>

namespace sansu {
namespace {

// One button of the control array Command1: where it stands and what it
// says. A button that opens a drill (the drill's entry names its page and
// slot) is spoken by the drill's title and described by its text
// Label4(about), where it has one; the other buttons open the page named.
struct Topic {
    int index;
    int x;
    int y;
    const char16_t* caption;
    int about = -1;
    const char* opens = nullptr;
    const char16_t* spoken = nullptr; // the caption's reading, where it has kanji
};

constexpr char16_t kStart[] = u"スタート";

constexpr Topic kFirstTopics[] = {
    {0, 120, 6120, u"つぎへ", -1, "Form2"}, {1, 120, 1560, kStart, 0}, {2, 120, 2520, kStart, 1},
    {3, 120, 3240, kStart, 2},              {4, 120, 3960, kStart, 3}, {5, 120, 4560, kStart, 4},
    {6, 120, 5040, kStart},                 {7, 120, 5520, kStart, 5}, {8, 7440, 360, u"ガイド", -1, "Form18"},
};
constexpr Topic kSecondTopics[] = {
    {0, 120, 360, kStart, 0},  {1, 120, 1200, kStart, 1}, {2, 120, 2160, kStart, 2},
    {3, 120, 2880, kStart, 3}, {4, 120, 3360, kStart, 4}, {5, 120, 3840, kStart, 5},
    {6, 120, 4320, kStart, 6}, {7, 120, 5160, kStart, 7}, {8, 120, 5760, u"戻る", -1, "Form1", u"戻《もど》る"},
};

// The drill a topic button of a page opens, from the catalogue (nullptr for a button that opens a page).
const DrillEntry* drillAt(Menu menu, int slot)
{
    for (const DrillEntry* e : DrillCatalogue())
        if (e->menu == menu && e->slot == slot)
            return e;
    return nullptr;
}

// The look and place of one page.
struct PageLayout {
    const char* name;
    const char16_t* caption;
    const char16_t* spoken; // what a screen reader calls the page
    int width;
    int height;
    std::span<const Topic> topics;
    QPoint print;
    QPoint quit;
};

constexpr PageLayout kPages[] = {
    {"Form1", u"Tolva   ６年生 の  算数", u"Tolva   ｜６年生《ろくねんせい》 の  算数《さんすう》", 9060, 7155, kFirstTopics,
     {7440, 840}, {5880, 840}},
    // The second page's caption is its design name; it is spoken as the program's second menu page.
    {"Form2", u"Form2", u"Tolva ろくねんせい の さんすう 2ページめ", 8805, 6870, kSecondTopics, {120, 6120},
     {7440, 5880}},
};

const Style kTopicButton{.font = {Face::Gothic, 8.25, true}, .bg = rgb::pinkViolet};
const Style kPrintButton{.font = {Face::Gothic, 9, true}, .bg = rgb::pinkViolet};
const Style kQuitButton{.font = {Face::Gothic, 9, true}, .bg = rgb::lightBlue};

const QString kBackground = QStringLiteral(":/sansu/menu_background.png");

// The four small pictures of the title show wait outside the visible page.
const ControlDef kTitlePictures[] = {
    {"Image2", Kind::Picture, -465, 905, 480, 480, QStringLiteral(":/sansu/show_star.png")},
    {"Image3", Kind::Picture, 2790, 18109, 480, 480, QStringLiteral(":/sansu/show_balloon.png")},
    {"Image4", Kind::Picture, -558, 3360, 480, 480, QStringLiteral(":/sansu/show_ball.png")},
    {"Image5", Kind::Picture, 18600, 3480, 480, 480, QStringLiteral(":/sansu/show_bird.png")},
};

QString FromUtf16(const char16_t* text) { return QString::fromUtf16(text); }

// "きろく": the size and look of a topic button, in the free space beside the
// page's bottom left button (つぎへ on the first page, 印刷 on the second).
const ControlDef kRecordsButton{"cmdRecords", Kind::Button, 1080, 6120, 855, 255, QStringLiteral("きろく"),
                                kTopicButton};
// "みやすさ": likewise, beside きろく.
const ControlDef kLookButton{"cmdLook", Kind::Button, 2040, 6120, 855, 255, QStringLiteral("みやすさ"), kTopicButton};

// "せんせい": the same look, further along the same row, in free space on
// both pages (past みやすさ beside きろく).
const ControlDef kTeacherButton{"cmdTeacher", Kind::Button, 3000, 6120, 855, 255, QStringLiteral("せんせい"),
                                kTopicButton};

} // namespace

std::vector<DrillInfo> MenuDrills()
{
    std::vector<DrillInfo> drills;
    const auto text = [](std::u16string_view t) { return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())); };
    for (const DrillEntry* e : DrillCatalogue()) {
        DrillInfo drill{e->form(), e->menuTitle(), e->hasLevel(), Spoken(e->menuTitleMarks())};
        const ModelEntry& model = e->model;
        for (std::size_t op = 0; op < model.operations.size(); ++op)
            drill.spokenOperations.emplace_back(
                text(model.operations[op]),
                op < model.spokenOperations.size() ? Spoken(text(model.spokenOperations[op])) : text(model.operations[op]));
        drills.push_back(std::move(drill));
    }
    return drills;
}

Menu MenuPage::menu() const { return page_ == First ? Menu::First : Menu::Second; }

MenuPage::MenuPage(Page page, Program& program, PagePrinter* printer, QWidget* parent)
    : QWidget(parent)
    , page_(page)
    , program_(program)
    , printer_(printer)
{
    const PageLayout& layout = kPages[page == First ? 0 : 1];
    setObjectName(QString::fromLatin1(layout.name));
    setWindowTitle(FromUtf16(layout.caption));
    SetReading(this, FromUtf16(layout.spoken));
    resize(Twips(layout.width), Twips(layout.height));
    new ScrollToFit(this);
    PaintBackground(this, rgb::white);

    const std::span<const ControlDef> texts = page == First ? FirstPageTexts() : SecondPageTexts();
    // Created first, so that everything else lies above it.
    BuildControl({"Image1", Kind::Picture, 0, 0, 9600, 7200, kBackground}, this);
    if (page == First)
        BuildControls(kTitlePictures, this);
    BuildControls(texts, this);
    // A click on Image1 plays the title show; its drawing layer lies above
    // the pictures and texts and below the buttons.
    if (page == First)
        new TitleShow(this);

    auto textOf = [texts](const char* array, int index) {
        const QString name = ArrayName(array, index);
        for (const ControlDef& def : texts)
            if (def.name == name)
                return (def.spoken.isEmpty() ? def.text : def.spoken)
                    + (def.spokenDetail.isEmpty() ? QString() : QStringLiteral("。 ") + def.spokenDetail);
        return QString();
    };
    std::vector<ControlDef> buttons;
    for (const Topic& t : layout.topics) {
        ControlDef button{ArrayName("Command1", t.index), Kind::Button, t.x, t.y, 855, 255, FromUtf16(t.caption),
                          kTopicButton};
        if (const DrillEntry* drill = drillAt(menu(), t.index))
            button.spoken = drill->menuTitleMarks();
        else if (t.spoken)
            button.spoken = FromUtf16(t.spoken);
        if (t.about >= 0)
            button.spokenDetail = textOf("Label4", t.about);
        buttons.push_back(std::move(button));
    }
    buttons.push_back({"Command2", Kind::Button, layout.print.x(), layout.print.y(), 855, 300,
                       QStringLiteral("印刷"), kPrintButton, {}, QStringLiteral("印刷《いんさつ》")});
    buttons.push_back({"Command3", Kind::Button, layout.quit.x(), layout.quit.y(), 855, 375,
                       QStringLiteral("やめる"), kQuitButton});
    buttons.push_back(kRecordsButton);
    buttons.push_back(kLookButton);
    buttons.push_back(kTeacherButton);
    BuildControls(buttons, this);
    connectButtons();
    // The welcome and the descriptions are what a pupil reads: they carry
    // ふりがな, in the room the controls around them leave.
    for (const ControlDef& def : texts)
        if (def.name == QLatin1String("Label1") || def.name.startsWith(QLatin1String("Label4")))
            ReadAsSentence(findChild<QWidget*>(def.name));
}

void MenuPage::connectButtons()
{
    const PageLayout& layout = kPages[page_ == First ? 0 : 1];
    for (const Topic& t : layout.topics) {
        auto* button = findChild<QPushButton*>(ArrayName("Command1", t.index));
        const DrillEntry* drill = drillAt(menu(), t.index);
        const QString target = drill ? drill->form() : QString::fromLatin1(t.opens);
        connect(button, &QPushButton::clicked, this, [this, target] { program_.registry().showWindow(target); });
    }
    auto* print = findChild<QPushButton*>(QStringLiteral("Command2"));
    connect(print, &QPushButton::clicked, this, [this, print] {
        if (printer_) {
            // On paper as designed, whatever the colours on screen.
            const DesignedColoursWhile designed(this);
            PrintShownPage(*printer_, ScrollToFit::surfaceOf(this), print);
        }
    });
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { program_.quit(); });
    auto* records = findChild<QPushButton*>(QStringLiteral("cmdRecords"));
    connect(records, &QPushButton::clicked, this, [this, records] { program_.showRecords(records); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdLook")), &QPushButton::clicked, this,
            [this] { program_.registry().showWindow(QStringLiteral("frmLook")); });
    auto* teacher = findChild<QPushButton*>(QStringLiteral("cmdTeacher"));
    connect(teacher, &QPushButton::clicked, this, [this, teacher] { program_.showTeacher(teacher); });
}

} // namespace sansu
