#include "shell/menu_page.h"

#include "frame/control_factory.h"
#include "frame/twips.h"
#include "shell/program.h"
#include "shell/title_show.h"

#include <QPushButton>

namespace sansu {
namespace {

struct Topic {
    int index;
    const char* opens;
};

constexpr Topic kFirstTopics[] = {{0, "Form2"}, {1, "Form3"}, {2, "Form4"}, {3, "Form5"}, {4, "Form6"},
                                  {5, "Form7"}, {6, "Form8"}, {7, "Form9"}, {8, "Form18"}};
constexpr Topic kSecondTopics[] = {{0, "Form10"}, {1, "Form11"}, {2, "Form12"}, {3, "Form13"}, {4, "Form14"},
                                   {5, "Form15"}, {6, "Form16"}, {7, "Form17"}, {8, "Form1"}};

// Form1's pictures: the background Image1 and the four small pictures of
// the title show, which wait outside the visible page.
void AddTitlePictures(QWidget* page)
{
    const ControlDef defs[] = {
        {"Image1", Kind::Picture, 0, 0, 9600, 7200},
        {"Image2", Kind::Picture, -465, 905, 480, 480, QStringLiteral(":/sansu/show_star.png")},
        {"Image3", Kind::Picture, 2790, 18109, 480, 480, QStringLiteral(":/sansu/show_balloon.png")},
        {"Image4", Kind::Picture, -558, 3360, 480, 480, QStringLiteral(":/sansu/show_ball.png")},
        {"Image5", Kind::Picture, 18600, 3480, 480, 480, QStringLiteral(":/sansu/show_bird.png")},
    };
    BuildControls(defs, page);
    page->findChild<QWidget*>(QStringLiteral("Image1"))->lower();
}

} // namespace

MenuPage::MenuPage(Page page, Program& program, QWidget* parent)
    : QWidget(parent)
    , page_(page)
    , program_(program)
{
    setObjectName(page == First ? QStringLiteral("Form1") : QStringLiteral("Form2"));
    PaintBackground(this, 0xFFFFFF);
    if (page == First)
        buildFirst();
    else
        buildSecond();
    connectButtons();
}

void MenuPage::buildFirst()
{
    setWindowTitle(QStringLiteral("Tolva   ６年生 の  算数"));
    resize(Twips(9060), Twips(7155));
    const Style button{.font = {Face::Gothic, 8.25, true}, .bg = 0xFF80FF};
    std::vector<ControlDef> defs;
    const int ys[] = {6120, 1560, 2520, 3240, 3960, 4560, 5040, 5520};
    for (int k = 0; k < 8; ++k)
        defs.push_back({ArrayName("Command1", k), Kind::Button, 120, ys[k], 855, 255,
                        k == 0 ? QStringLiteral("つぎへ") : QStringLiteral("スタート"), button});
    defs.push_back({"Command1(8)", Kind::Button, 7440, 360, 855, 255, QStringLiteral("ガイド"), button});
    defs.push_back({"Command2", Kind::Button, 7440, 840, 855, 300, QStringLiteral("印刷"),
                    {.font = {Face::Gothic, 9, true}, .bg = 0xFF80FF}});
    defs.push_back({"Command3", Kind::Button, 5880, 840, 855, 375, QStringLiteral("やめる"),
                    {.font = {Face::Gothic, 9, true}, .bg = 0xC0C0FF}});
    BuildControls(defs, this);
    AddTitlePictures(this);
    // A click on Image1 plays the title show.
    new TitleShow(this);
}

void MenuPage::buildSecond()
{
    setWindowTitle(QStringLiteral("Form2"));
    resize(Twips(8805), Twips(6870));
    const Style button{.font = {Face::Gothic, 8.25, true}, .bg = 0xFF80FF};
    std::vector<ControlDef> defs;
    const int ys[] = {360, 1200, 2160, 2880, 3360, 3840, 4320, 5160};
    for (int k = 0; k < 8; ++k)
        defs.push_back({ArrayName("Command1", k), Kind::Button, 120, ys[k], 855, 255, QStringLiteral("スタート"), button});
    defs.push_back({"Command1(8)", Kind::Button, 120, 5760, 855, 255, QStringLiteral("戻る"), button});
    defs.push_back({"Command2", Kind::Button, 120, 6120, 855, 300, QStringLiteral("印刷"),
                    {.font = {Face::Gothic, 9, true}, .bg = 0xFF80FF}});
    defs.push_back({"Command3", Kind::Button, 7440, 5880, 855, 375, QStringLiteral("やめる"),
                    {.font = {Face::Gothic, 9, true}, .bg = 0xC0C0FF}});
    BuildControls(defs, this);
}

void MenuPage::connectButtons()
{
    const auto& topics = page_ == First ? kFirstTopics : kSecondTopics;
    for (const Topic& t : topics) {
        auto* b = findChild<QPushButton*>(ArrayName("Command1", t.index));
        const QString target = QString::fromLatin1(t.opens);
        connect(b, &QPushButton::clicked, this, [this, target] { program_.registry().showWindow(target); });
    }
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { program_.printPage(this); });
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { program_.quit(); });
}

} // namespace sansu
