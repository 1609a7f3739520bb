/*
 * Builds the window from tables of choices and keeps its option buttons and the program's look in
 * step, in both directions. A button that becomes checked leads to chosen(), which reads all the
 * groups through choice() and hands the result to Program::changeLook. The signal lookChanged
 * leads back to showLook(), which sets the buttons from the program's look. While it does so
 * showing_ is true, so that its own changes are not taken for a pupil's choice.
 */
#include "shell/look_form.h"

#include "frame/control_factory.h"
#include "frame/scroll_to_fit.h"
#include "frame/twips.h"
#include "shell/look_settings.h"
#include "shell/program.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace sansu {
namespace {

struct Choice {
    const char* name;
    const char16_t* text;
    const char16_t* spoken; // kana where the text is not
};

constexpr Choice kColourChoices[] = {
    {"optPlain", u"ふつう", nullptr},
    {"optClear", u"くっきり", nullptr},
    {"optInverted", u"しろくろ はんてん", nullptr},
};
// Entry i is the value of button i in kColourChoices. showLook() and choice() pair the two by
// index, so both tables must keep the same order and length.
constexpr Colours kColoursChosen[] = {Colours::Plain, Colours::Clear, Colours::Inverted};

// In the order of kTextPercents, which holds the numbers. The loops run over this table's length,
// so it must not be longer than that array.
constexpr Choice kSizeChoices[] = {
    {"optSize100", u"100%", u"100パーセント"},
    {"optSize125", u"125%", u"125パーセント"},
    {"optSize150", u"150%", u"150パーセント"},
    {"optSize200", u"200%", u"200パーセント"},
};

constexpr Choice kFuriganaChoices[] = {
    {"optFuriganaOff", u"つけない", nullptr},
    {"optFuriganaOn", u"つける", nullptr},
};

// In twips: two groups of option buttons one above the other, the note on
// the size below them, the group of ふりがな (its two choices side by
// side), and とじる.
constexpr int kLeft = 240;
constexpr int kWidth = 3840;
constexpr int kOptionPitch = 360;
constexpr int kColoursTop = 240;
constexpr int kSizesTop = 1920;
constexpr int kNoteTop = 3840;
constexpr int kFuriganaTop = 4440;
constexpr int kFuriganaHeight = 300 + 300 + 135;
constexpr int kFootTop = kFuriganaTop + kFuriganaHeight + 240;

const Style kOption{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white};
const Style kGroup{.font = {Face::Mincho, 9, true}, .bg = rgb::lightBlue};
const Style kNote{.font = {Face::Gothic, 9, true}};

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

void AddGroup(std::vector<ControlDef>& defs, const char* name, const QString& caption, int top,
              std::span<const Choice> choices)
{
    // The last option needs no 60 twips of gap below it, and 135 are left under it. Three choices
    // give 300 + 1080 - 60 + 135 = 1455, four give 1815, so the groups end at 1695 and 3735, above
    // what follows at 1920 and 3840.
    const int height = 300 + kOptionPitch * static_cast<int>(choices.size()) - 60 + 135;
    defs.push_back({name, Kind::Frame, kLeft, top, kWidth, height, caption, kGroup, {}, caption});
    int y = 300;
    for (const Choice& c : choices) {
        // The option's place is counted from the corner of its frame, so y starts at 300 in each
        // group whatever `top` is.
        defs.push_back({c.name, Kind::Option, 120, y, kWidth - 240, 300, Text(c.text), kOption, name,
                        c.spoken ? Text(c.spoken) : QString()});
        y += kOptionPitch;
    }
}

// A group whose choices stand in one row.
void AddRow(std::vector<ControlDef>& defs, const char* name, const QString& caption, int top,
            std::span<const Choice> choices)
{
    defs.push_back({name, Kind::Frame, kLeft, top, kWidth, kFuriganaHeight, caption, kGroup, {}, caption});
    // Two choices get 1800 twips each and stand at 120 and 1920, drawn 1740 wide to leave a gap.
    // `choices` must not be empty, as its size is the divisor.
    const int width = (kWidth - 240) / static_cast<int>(choices.size());
    int x = 120;
    for (const Choice& c : choices) {
        defs.push_back({c.name, Kind::Option, x, 300, width - 60, 300, Text(c.text), kOption, name,
                        c.spoken ? Text(c.spoken) : QString()});
        x += width;
    }
}

} // namespace

LookForm::LookForm(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("frmLook"));
    setWindowTitle(QStringLiteral("みやすさ"));
    setFixedSize(Twips(kLeft + kWidth + kLeft), Twips(kFootTop + 375 + kLeft));
    // Whole on any screen, as every window is: it scrolls where it does not fit.
    new ScrollToFit(this);
    PaintBackground(this, rgb::lightGreen);

    std::vector<ControlDef> defs;
    AddGroup(defs, "FrameColours", QStringLiteral("いろ"), kColoursTop, kColourChoices);
    AddGroup(defs, "FrameSize", QStringLiteral("もじの おおきさ"), kSizesTop, kSizeChoices);
    defs.push_back({"lblSizeNote", Kind::Label, kLeft, kNoteTop, kWidth, 495,
                    QStringLiteral("もじの おおきさは、つぎに はじめたときから かわります"), kNote});
    AddRow(defs, "FrameFurigana", QStringLiteral("ふりがな"), kFuriganaTop, kFuriganaChoices);
    // Empty until chosen() has a failure to report. Its width of 2745 leaves 120 twips before とじる
    // on the same row.
    defs.push_back({"lblNotKept", Kind::Label, kLeft, kFootTop, kWidth - 1095, 375, {}, kNote});
    defs.push_back({"cmdClose", Kind::Button, kLeft + kWidth - 975, kFootTop, 975, 375, QStringLiteral("とじる"),
                    {.font = {Face::Gothic, 9, true}, .bg = rgb::lightBlue}});
    BuildControls(defs, this);

    sizeNote_ = findChild<QLabel*>(QStringLiteral("lblSizeNote"));
    notKept_ = findChild<QLabel*>(QStringLiteral("lblNotKept"));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // A change within a group toggles two buttons, one off and one on. Only the one going
            // on counts, so a choice is sent once.
            if (on && !showing_)
                chosen();
        });
    connect(findChild<QPushButton*>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, &QWidget::close);
    connect(&program_, &Program::lookChanged, this, &LookForm::showLook);
    showLook();
    // The keyboard begins at the colours chosen now.
    for (QRadioButton* option : findChildren<QRadioButton*>()) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void LookForm::showLook()
{
    const LookSettings& look = program_.look();
    // setChecked emits toggled at once, within these loops. Without the flag chosen() would run
    // with some groups still showing the old look and send that mixture back to the program.
    showing_ = true;
    for (std::size_t i = 0; i < std::size(kColourChoices); ++i)
        findChild<QRadioButton*>(QLatin1String(kColourChoices[i].name))->setChecked(kColoursChosen[i] == look.colours);
    for (std::size_t i = 0; i < std::size(kSizeChoices); ++i)
        findChild<QRadioButton*>(QLatin1String(kSizeChoices[i].name))->setChecked(kTextPercents[i] == look.textPercent);
    findChild<QRadioButton*>(QLatin1String(kFuriganaChoices[0].name))->setChecked(!look.furigana);
    findChild<QRadioButton*>(QLatin1String(kFuriganaChoices[1].name))->setChecked(look.furigana);
    showing_ = false;
    // Compared with the size this run started with, not the last one chosen: in a run started at
    // 100, choosing 150 shows the note and going back to 100 hides it.
    sizeNote_->setVisible(look.textPercent != StartedTextPercent());
}

LookSettings LookForm::choice() const
{
    // Starting from the program's look, a colour or size group with no button checked keeps its
    // present value.
    LookSettings look = program_.look();
    for (std::size_t i = 0; i < std::size(kColourChoices); ++i)
        if (findChild<QRadioButton*>(QLatin1String(kColourChoices[i].name))->isChecked())
            look.colours = kColoursChosen[i];
    for (std::size_t i = 0; i < std::size(kSizeChoices); ++i)
        if (findChild<QRadioButton*>(QLatin1String(kSizeChoices[i].name))->isChecked())
            look.textPercent = kTextPercents[i];
    look.furigana = findChild<QRadioButton*>(QLatin1String(kFuriganaChoices[1].name))->isChecked();
    return look;
}

void LookForm::chosen()
{
    program_.changeLook(choice(), this, [this](bool kept) {
        // Shown for as long as it holds: a later choice that is kept takes it away.
        SetLabelText(notKept_, kept ? QString() : QStringLiteral("この パソコンに のこせませんでした"));
    });
}

void LookForm::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sansu
