#include "template/template_form.h"

#include <utility>
#include <vector>

namespace sansu {
namespace {

// The controls of each row, by role; every control keeps its design name as
// its object name, which is what tests and tools find it by.
QString firstNumber(int p) { return ArrayName(QStringLiteral("Label1"), p); }
QString secondNumber(int p) { return ArrayName(QStringLiteral("Label2"), p); }
QString answerBox(int p) { return ArrayName(QStringLiteral("Text1"), p); }
QString redAnswer(int p) { return ArrayName(QStringLiteral("Label3"), p); }

const Style kNumber{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignCenter};
const Style kSign{.font = {Face::Gothic, 12, true}, .align = Qt::AlignCenter};
const Style kAnswer{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignHCenter};
const Style kResult{.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignCenter};

// The layout, in twips: one row a problem, 720 apart.
std::vector<ControlDef> rowControls(std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6", Kind::Label, 360, 1080, 0, 0,
         QString::fromStdU16String(TemplateModel().sheet().sections[0].heading),
         {.font = {Face::Mincho, 9.75, true}, .bg = rgb::white, .autoSize = true}},
    };
    for (int p = 0; p < TemplateModel::kProblems; ++p) {
        const int y = 1560 + 720 * p;
        defs.push_back({firstNumber(p), Kind::Label, 480, y, 615, 375, {}, kNumber});
        defs.push_back({ArrayName("Label4", p), Kind::Label, 1140, y, 375, 375, QStringLiteral("＋"), kSign});
        defs.push_back({secondNumber(p), Kind::Label, 1560, y, 615, 375, {}, kNumber});
        defs.push_back({ArrayName("Label5", p), Kind::Label, 2220, y, 375, 375, QStringLiteral("＝"), kSign});
        defs.push_back({answerBox(p), Kind::Answer, 2640, y - 15, 855, 405, {}, kAnswer});
        defs.push_back({redAnswer(p), Kind::Label, 3600, y, 735, 375, {}, kResult});
        // Where the sheet's pieces and answer stand: A, ＋, B, ＝; the box and its red answer.
        places.push_back({.pieces = {{firstNumber(p)}, {ArrayName("Label4", p)}, {secondNumber(p)},
                                     {ArrayName("Label5", p)}},
                          .answers = {{answerBox(p), redAnswer(p)}}});
    }
    return defs;
}

} // namespace

TemplateForm::TemplateForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(rowControls(places));
    // From here on the frame draws, shows, reads, grades and speaks the sheet.
    useModel(model_, std::move(places));
}

} // namespace sansu
