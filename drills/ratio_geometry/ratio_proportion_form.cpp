#include "ratio_geometry/ratio_proportion_form.h"

#include "frame/spoken_reading.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

namespace sansu {
namespace {

using Model = RatioProportionModel;
using Arrangement = Model::Arrangement;

// Where one proportion stands: its row, the left edges of its four cells and
// the red label that receives the missing term.
struct Row {
    int y;
    int cell[4];
    int answerX, answerY;
};

constexpr Row kRows[Model::kProportions] = {
    {1560, {720, 1680, 2760, 3840}, 3000, 2040},
    {2520, {720, 1680, 2760, 3840}, 3000, 3000},
    {3480, {720, 1680, 2760, 3840}, 4080, 3960},
    {4440, {720, 1680, 2760, 3840}, 4080, 4920},
    {5520, {600, 1560, 2760, 3840}, 840, 6000},
    {5520, {5160, 6240, 7320, 8280}, 5400, 6000},
    {6480, {600, 1680, 2760, 3840}, 1920, 6960},
    {6480, {5160, 6240, 7320, 8280}, 6480, 6960},
};

enum class Cell { Known, KnownRatio, Given, Missing }; // Label1, Label2, Text2, Text1

// Which control stands in each of the four cells, left to right.
std::array<Cell, 4> cellsOf(Arrangement a)
{
    switch (a) {
    case Arrangement::MissingThird: return {Cell::Known, Cell::KnownRatio, Cell::Missing, Cell::Given};
    case Arrangement::MissingFourth: return {Cell::Known, Cell::KnownRatio, Cell::Given, Cell::Missing};
    case Arrangement::MissingFirst: return {Cell::Missing, Cell::Given, Cell::Known, Cell::KnownRatio};
    case Arrangement::MissingSecond: return {Cell::Given, Cell::Missing, Cell::Known, Cell::KnownRatio};
    }
    return {};
}

constexpr int kTermW = 615, kTermH = 375; // known terms and the given term
constexpr int kBoxW = 735, kBoxH = 345;   // the missing term
constexpr int kQuestionBox = 12;          // Text1(12), Label8(12)

const FontDef kCellFont{Face::Gothic, 12, true};
const Style kTerm{.font = kCellFont, .bg = rgb::white, .align = Qt::AlignRight | Qt::AlignVCenter};
const Style kSign{.font = kCellFont, .align = Qt::AlignCenter};
const Style kBox{.font = kCellFont, .bg = rgb::white, .align = Qt::AlignHCenter};
const Style kResult{.font = {Face::Gothic, 9.75, true}, .fg = rgb::red, .align = Qt::AlignHCenter};
const Style kCaption{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white, .autoSize = true};

ControlDef cellControl(Cell cell, int i, int x, int y)
{
    switch (cell) {
    case Cell::Known: {
        Style s = kTerm;
        if (i == 5 || i == 7)
            s.align = Qt::AlignLeft | Qt::AlignVCenter;
        return {ArrayName("Label1", i), Kind::Label, x, y, kTermW, kTermH, {}, s};
    }
    case Cell::KnownRatio:
        return {ArrayName("Label2", i), Kind::Label, x, y, kTermW, kTermH, {}, kTerm};
    case Cell::Given: {
        // Shows T in a box like the answer's, but it is never read.
        Style s = kTerm;
        if (i == 2 || i == 3)
            s.align = Qt::AlignLeft | Qt::AlignVCenter;
        return {ArrayName("Text2", i), Kind::Given, x, y, kTermW, kTermH, {}, s};
    }
    case Cell::Missing:
        return {ArrayName("Text1", i), Kind::Answer, x, y, kBoxW, kBoxH, {}, kBox};
    }
    return {};
}

int widthOf(Cell cell) { return cell == Cell::Missing ? kBoxW : kTermW; }

// The name of the control in a cell.
QString cellName(Cell cell, int i)
{
    switch (cell) {
    case Cell::Known: return ArrayName("Label1", i);
    case Cell::KnownRatio: return ArrayName("Label2", i);
    case Cell::Given: return ArrayName("Text2", i);
    case Cell::Missing: return ArrayName("Text1", i);
    }
    return {};
}

// A heading as the model words it, with its reading.
ControlDef heading(const char* name, int x, int y, std::u16string_view marked)
{
    return {name, Kind::Label, x, y, 0, 0, QString::fromStdU16String(ShownText(marked)), kCaption, {},
            QString::fromUtf16(marked.data(), static_cast<qsizetype>(marked.size()))};
}

// Controls by role: proportion i's red missing term; the question's words
// and numbers, which stand together in one label shown by the form itself,
// its box and its red answer.
QString redTerm(int i) { return ArrayName("Label6", i); }
QString questionLabel() { return QStringLiteral("Label16(0)"); }
QString questionBox() { return ArrayName("Text1", kQuestionBox); }
QString questionAnswer() { return ArrayName("Label8", kQuestionBox); }

std::vector<ControlDef> drillControls(const Sheet& sheet, std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(8)", Kind::Label, 360, 120, 0, 0, QStringLiteral("６年生   比、  比例の計算"),
         {.font = {Face::Mincho, 12, true}, .autoSize = true}, {},
         QStringLiteral("６年生《ねんせい》   比《ひ》、  比例《ひれい》の計算《けいさん》")},
        heading("Label7(0)", 240, 1200, Model::kProportionsHeading),
        {"Image2(1)", Kind::Picture, 5280, 1560, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
    };
    static const QString kSigns[3] = {QStringLiteral("："), QStringLiteral("＝"), QStringLiteral("：")};
    // Proportions in index order, so that Enter walks the answer boxes in reading order.
    for (int i = 0; i < Model::kProportions; ++i) {
        const Row& row = kRows[i];
        const std::array<Cell, 4> cells = cellsOf(Model::arrangement(i));
        const QString title = QString::fromStdU16String(sheet.problems[i].title);
        // The pieces as the model gives them: a term (the missing one is its box), a sign, and so on.
        ProblemPlace place{.answers = {{cellName(Cell::Missing, i), redTerm(i)}}};
        for (int k = 0; k < 4; ++k) {
            defs.push_back(cellControl(cells[k], i, row.cell[k], row.y));
            if (cells[k] == Cell::Given)
                defs.back().spoken = title + QStringLiteral(" わかっている かず");
            place.pieces.push_back({cells[k] == Cell::Missing ? QString() : cellName(cells[k], i)});
            if (k < 3) {
                // The sign fills the gap between two cells, so it never covers a box.
                const int left = row.cell[k] + widthOf(cells[k]);
                defs.push_back({ArrayName("Label3", 3 * i + k), Kind::Label, left, row.y,
                                row.cell[k + 1] - left, kTermH, kSigns[k], kSign});
                place.pieces.push_back({ArrayName("Label3", 3 * i + k)});
            }
        }
        places.push_back(std::move(place));
        defs.push_back({redTerm(i), Kind::Label, row.answerX, row.answerY, 495, 255, {}, kResult});
    }
    defs.push_back(heading("Label7(1)", 480, 7440, Model::kQuestionHeading));
    // 615 twips high rather than 855, so that the box ends inside the window
    // (8490 twips high) and its lower border shows; two lines of text fit.
    defs.push_back({questionLabel(), Kind::Label, 600, 7800, 5895, 615, {},
                    {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .border = true}});
    defs.push_back({questionBox(), Kind::Answer, 7080, 7800, 975, 345, {}, kBox});
    defs.push_back({questionAnswer(), Kind::Label, 8280, 7800, 855, 345, {},
                    {.font = kCellFont, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}});
    places.push_back({.answers = {{questionBox(), questionAnswer()}}});
    return defs;
}

} // namespace

RatioProportionForm::RatioProportionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(model_.sheet(), places));
    useModel(model_, std::move(places));
}

void RatioProportionForm::showProblems()
{
    DrillForm::showProblems();
    ShowSentence(label(questionLabel()), model_.sheet().problems[Model::kProportions]);
}

} // namespace sansu
