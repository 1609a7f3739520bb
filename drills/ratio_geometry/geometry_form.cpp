#include "ratio_geometry/geometry_form.h"

#include "frame/qt_kernel.h"
#include "ratio_geometry/geometry_figures.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace sansu {
namespace {

using Model = GeometryModel;

// Where one question row stands: its number label and question label share
// the row's top, the answer box and its red answer stand a little lower.
struct QuestionRow {
    int top;
    int boxTop;
    int answerWidth;
};

constexpr QuestionRow kQuestionRows[Model::kRows] = {
    {.top = 5040, .boxTop = 5040, .answerWidth = 1215}, {.top = 5880, .boxTop = 6000, .answerWidth = 1215},
    {.top = 6720, .boxTop = 6840, .answerWidth = 1095}, {.top = 7560, .boxTop = 7680, .answerWidth = 1215},
    {.top = 8400, .boxTop = 8520, .answerWidth = 1215},
};

// The titled label of each figure.
struct FigureTitle {
    int x, y;
};
constexpr FigureTitle kFigureTitles[5] = {{240, 720}, {3240, 720}, {5400, 720}, {1080, 3120}, {3240, 3120}};

const FontDef kRowFont{Face::Gothic, 9.75, true};
const Style kPinkTag{.bg = rgb::lightPink, .align = Qt::AlignCenter, .border = true};

// Each figure as a screen reader describes it, in one line: what it is and
// what its sides are, called by the letters and words drawn beside them,
// which the questions use too.
const char16_t* const kFigureDescriptions[5] = {
    u"ちょくほうたい、 はこの かたち。 A と B は そこの たてと よこ、 C は たかさ",
    u"えんちゅう、 つつの かたち。 D は ちょっけい、 H は たかさ",
    u"さんかくちゅう。 そこの さんかくけいの 底辺 と 高さ、 H は はしらの たかさ",
    u"だいけい。 うえの 短辺、 したの 長辺 と 高さ",
    u"ドーナツ の かたち。 おおきな えんから ちいさな えんを くりぬいた かたち",
};

std::vector<ControlDef> drillControls(std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label7(0)", Kind::Label, 360, 120, 0, 0,
         QStringLiteral("１）　問いにこたえ、答えをオレンジますにいれてください。"),
         {.font = {Face::Mincho, 9.75, true}, .bg = rgb::white, .autoSize = true}},
        {"Label8", Kind::Label, 5280, 4200, 2415, 495,
         QStringLiteral("円周率 ３．１４ を ３ として 計算してください。"),
         {.font = {Face::Gothic, 9, true}, .fg = rgb::red}},
    };
    static const char16_t* const kTitles[5] = {u"図形－１", u"図形－２", u"図形－３", u"図形－４", u"図形－５"};
    for (int i = 0; i < 5; ++i)
        defs.push_back({ArrayName("Label2", i), Kind::Label, kFigureTitles[i].x, kFigureTitles[i].y, 855, 255,
                        QString::fromUtf16(kTitles[i]), kPinkTag, {}, {},
                        QString::fromUtf16(kFigureDescriptions[i])});
    // Row by row, so that Tab and Enter walk the answer boxes from top to bottom.
    static const char16_t* const kNumbers[Model::kRows] = {u"１", u"２", u"３", u"４", u"５"};
    for (int k = 0; k < Model::kRows; ++k) {
        const QuestionRow& row = kQuestionRows[k];
        defs.push_back({ArrayName("Label2", 5 + k), Kind::Label, 360, row.top, 255, 255,
                        QString::fromUtf16(kNumbers[k]), kPinkTag});
        defs.push_back({ArrayName("Label16", k), Kind::Label, 720, row.top, 6615, 735, {},
                        {.font = kRowFont, .bg = rgb::white, .border = true}});
        defs.push_back({ArrayName("Text1", k), Kind::Answer, 7440, row.boxTop, 855, 375, {},
                        {.font = kRowFont, .bg = rgb::white, .align = Qt::AlignHCenter}});
        // The red answer starts a little right of the box's end so that its
        // digits never touch the box.
        defs.push_back({ArrayName("Label3", k), Kind::Label, 8340, row.boxTop, row.answerWidth - 60, 375, {},
                        {.font = kRowFont, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}});
        problems.push_back({ProblemTitle(k + 1),
                            {{ArrayName("Text1", k), {}, ArrayName("Label3", k)}},
                            {Said::shown(ArrayName("Label16", k))}});
    }
    return defs;
}

} // namespace

GeometryForm::GeometryForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    new TwipsDrawing(GeometryFigures(), this);
    std::vector<SpokenProblem> problems;
    addControls(drillControls(problems));
    addProblems(problems);
}

void GeometryForm::startDrill(int level)
{
    // The score box keeps the previous score until the next Grade.
    model_.start(level, random());
    for (int k = 0; k < Model::kRows; ++k) {
        label(ArrayName("Label3", k))->clear();
        box(ArrayName("Text1", k))->clear();
        label(ArrayName("Label16", k))->setText(QString::fromStdString(model_.rows()[k].text));
    }
}

void GeometryForm::gradeDrill()
{
    Model::Answers typed{};
    for (int k = 0; k < Model::kRows; ++k)
        typed[k] = ReadBox(box(ArrayName("Text1", k)));
    const std::optional<Model::Grading> graded = model_.grade(typed);
    if (!graded)
        return; // nothing drawn to grade
    const Model::Grading& g = *graded;
    for (int k = 0; k < Model::kRows; ++k) {
        label(ArrayName("Label3", k))->setText(SingleText(g.expected[k]));
        markProblem(k, g.correct[k]);
    }
    showScore(g.score);
}

} // namespace sansu
