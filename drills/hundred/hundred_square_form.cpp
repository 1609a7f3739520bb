#include "hundred/hundred_square_form.h"

#include "frame/qt_kernel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

namespace sansu {
namespace {

constexpr QRgb kLightYellow = 0xFFFF80;
constexpr QRgb kTypedText = 0x000040; // the boxes' text after Start
constexpr QRgb kLightRed = rgb::pink;

// The board, in twips: cells are 615 x 375 on a 600 x 360 pitch, so that
// neighbouring borders overlap into one line.
constexpr int kSize = HundredSquareModel::kSize;
constexpr int kLeft = 1080;
constexpr int kTop = 1800;
constexpr int kCellW = 615;
constexpr int kCellH = 375;
constexpr int kPitchX = 600;
constexpr int kPitchY = 360;
constexpr int kSideX = 480;
constexpr int kHeadY = 1440;

const Style kColumnNumber{.font = {Face::Gothic, 11.25, true},
                          .bg = rgb::lightGreen,
                          .align = Qt::AlignCenter,
                          .border = true};
const Style kRowNumber{.font = {Face::Gothic, 11.25, true}, .bg = kLightYellow, .align = Qt::AlignCenter, .border = true};
const Style kBox{.font = {Face::Gothic, 9, true}, .bg = rgb::white, .align = Qt::AlignHCenter};

// The operation buttons, in the order of Operation.
const char* const kOptions[] = {"Option1", "Option2", "Option3", "Option4"};

QString openingPrompt()
{
    return QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。") + QString(18, u' ')
         + QStringLiteral("レベル\u3000を えらんで\u3000   つぎに かいし をおしてね");
}

QString cornerSign(Operation operation)
{
    switch (operation) {
    case Operation::Addition: return QStringLiteral("＋");
    case Operation::Subtraction: return QStringLiteral("－");
    case Operation::Multiplication: return QStringLiteral("×");
    case Operation::Division: break;
    }
    return QStringLiteral("÷");
}

QString startPrompt(Operation operation, int level)
{
    switch (operation) {
    case Operation::Addition: return QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    case Operation::Subtraction: return QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    case Operation::Multiplication: return QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    case Operation::Division: break;
    }
    return level == 1 ? QStringLiteral(" わり算 、 答えだけ\u3000あまりはいらないよ！\u3000")
                      : QStringLiteral("  わり算 、答えだけ\u3000あまりはいらない！");
}

QString boxName(int row, int column) { return ArrayName(QStringLiteral("Text%1").arg(row + 1), column); }

void setTextColour(QLineEdit* box, QRgb colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor(colour));
    box->setPalette(palette);
}

std::vector<ControlDef> boardControls()
{
    const Style option{.font = {Face::Mincho, 9, true}, .bg = rgb::white};
    std::vector<ControlDef> defs{
        {"Label6", Kind::Label, 360, 120, 0, 0, QStringLiteral("六年生 の 百ますゲーム"),
         {.font = {Face::Mincho, 12, true}, .autoSize = true}},
        {"Line1(1)", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line1(0)", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Frame1", Kind::Frame, 7680, 2160, 1215, 2055, QStringLiteral("えらんでね"),
         {.font = {Face::Mincho, 8.25, false}, .fg = rgb::darkBlue, .bg = rgb::lightBlue}},
        {"Option1", Kind::Option, 120, 240, 975, 255, QStringLiteral("たし算"), option, "Frame1"},
        {"Option2", Kind::Option, 120, 600, 975, 255, QStringLiteral("ひき算"), option, "Frame1"},
        {"Option3", Kind::Option, 120, 1080, 975, 255, QStringLiteral("かけ算"), option, "Frame1"},
        {"Option4", Kind::Option, 120, 1560, 975, 255, QStringLiteral("わり算"), option, "Frame1"},
        {"Label3", Kind::Label, 1080, 5640, 3600, 1200, openingPrompt(),
         {.font = {Face::Mincho, 12, true}, .bg = rgb::white, .border = true}},
        {"Image2", Kind::Picture, 5880, 5640, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Shape1", Kind::Shape, 6600, 6960, 2175, 735, {}, {.fg = rgb::red}},
        {"Label1(10)", Kind::Label, kSideX, kHeadY, kCellW, kCellH, {}, kColumnNumber},
    };
    // Five small squares in a zigzag.
    for (int i = 0; i < 5; ++i)
        defs.push_back({ArrayName("Shape5", i), Kind::Label, 1680 + 240 * i, i % 2 == 0 ? 7560 : 7320, 255, 255, {},
                        {.fg = rgb::red, .bg = kLightRed, .border = true}});
    for (int i = 0; i < kSize; ++i) {
        defs.push_back({ArrayName("Label1", i), Kind::Label, kLeft + kPitchX * i, kHeadY, kCellW, kCellH, {},
                        kColumnNumber});
        defs.push_back({ArrayName("Label2", i), Kind::Label, kSideX, kTop + kPitchY * i, kCellW, kCellH, {},
                        kRowNumber});
    }
    // Row by row, so that the tab (and Enter) order is the reading order.
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            Style style = kBox;
            if (r == 0 && c == 0)
                style.fg = rgb::red; // the first box shows red text until the first Start
            defs.push_back({boxName(r, c), Kind::Answer, kLeft + kPitchX * c, kTop + kPitchY * r, kCellW, kCellH, {},
                            style});
        }
    }
    return defs;
}

} // namespace

HundredSquareForm::HundredSquareForm(DrillContext& context, QWidget* parent)
    : DrillForm(QStringLiteral("Form15"), context, parent)
{
    addControls(boardControls());
    control<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    corner_ = label(QStringLiteral("Label1(10)"));
    prompt_ = label(QStringLiteral("Label3"));
    for (int i = 0; i < kSize; ++i) {
        columnLabels_[i] = label(ArrayName("Label1", i));
        rowLabels_[i] = label(ArrayName("Label2", i));
        for (int c = 0; c < kSize; ++c) {
            boxes_[i][c] = box(boxName(i, c));
            // A box is 41 pixels wide at 96 dpi: the line edit's own inner
            // margin of 2 pixels a side would clip a five-digit product
            // (99351 at level 3), so the text gets that room back.
            boxes_[i][c]->setTextMargins(-2, 0, -2, 0);
            boxes_[i][c]->installEventFilter(this);
        }
    }
}

Operation HundredSquareForm::operation() const
{
    return static_cast<Operation>(checkedOption({kOptions[0], kOptions[1], kOptions[2], kOptions[3]}));
}

void HundredSquareForm::startDrill(int level)
{
    for (const auto& row : boxes_) {
        for (QLineEdit* b : row) {
            b->clear();
            setTextColour(b, kTypedText);
        }
    }
    clearScore();

    const Operation op = operation();
    corner_->setText(cornerSign(op));
    prompt_->setText(startPrompt(op, level));
    model_.start(op, level, random());
    for (int i = 0; i < kSize; ++i) {
        columnLabels_[i]->setText(SingleText(model_.columnNumbers()[i]));
        rowLabels_[i]->setText(SingleText(model_.rowNumbers()[i]));
    }
}

void HundredSquareForm::gradeDrill()
{
    HundredSquareModel::Typed typed;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            typed[r][c] = ReadBoxUnlessEmpty(boxes_[r][c]);
    }
    const HundredSquareModel::Grading g = model_.grade(operation(), typed);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (g.correct[r][c])
                continue;
            const std::optional<float> expected = model_.cellAnswer(r, c);
            boxes_[r][c]->setText(expected ? SingleText(*expected) : QString());
            setTextColour(boxes_[r][c], rgb::red);
        }
    }
    showScore(g.score);
}

bool HundredSquareForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DrillForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return DrillForm::eventFilter(watched, event);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (boxes_[r][c] != watched)
                continue;
            // At the top or bottom row the focus stays where it is.
            const int target = key == Qt::Key_Up ? r - 1 : r + 1;
            if (target >= 0 && target < kSize) {
                boxes_[target][c]->setFocus(Qt::OtherFocusReason);
                boxes_[target][c]->selectAll();
            }
            return true;
        }
    }
    return DrillForm::eventFilter(watched, event);
}

} // namespace sansu
