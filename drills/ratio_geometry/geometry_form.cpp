#include "ratio_geometry/geometry_form.h"

#include "frame/spoken_reading.h"
#include "ratio_geometry/geometry_figures.h"

#include <QLabel>
#include <utility>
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
    u"さんかくちゅう。 そこの さんかくけいの ていへん と たかさ、 H は はしらの たかさ",
    u"だいけい。 うえの たんぺん、 したの ちょうへん と たかさ",
    u"ドーナツ の かたち。 おおきな えんから ちいさな えんを くりぬいた かたち",
};

QString text(std::u16string_view t) { return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())); }

// Row k's controls by role. Its question's words and numbers stand together
// in one label, shown by the form itself.
QString questionLabel(int k) { return ArrayName("Label16", k); }
QString answerBox(int k) { return ArrayName("Text1", k); }
QString redAnswer(int k) { return ArrayName("Label3", k); }

std::vector<ControlDef> drillControls(std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label7(0)", Kind::Label, 360, 120, 0, 0, QString::fromStdU16String(ShownText(Model::kHeading)),
         {.font = {Face::Mincho, 9.75, true}, .bg = rgb::white, .autoSize = true}, {}, text(Model::kHeading)},
        {"Label8", Kind::Label, 5280, 4200, 2415, 495, QString::fromStdU16String(ShownText(Model::kPiRule)),
         {.font = {Face::Gothic, 9, true}, .fg = rgb::red}, {}, text(Model::kPiRule)},
    };
    static const char16_t* const kTitles[5] = {u"図形－１", u"図形－２", u"図形－３", u"図形－４", u"図形－５"};
    for (int i = 0; i < 5; ++i)
        defs.push_back({ArrayName("Label2", i), Kind::Label, kFigureTitles[i].x, kFigureTitles[i].y, 855, 255,
                        QString::fromUtf16(kTitles[i]), kPinkTag, {},
                        QStringLiteral("｜%1《ずけい %2》").arg(QString::fromUtf16(kTitles[i])).arg(i + 1),
                        QString::fromUtf16(kFigureDescriptions[i])});
    // Row by row, so that Tab and Enter walk the answer boxes from top to bottom.
    static const char16_t* const kNumbers[Model::kRows] = {u"１", u"２", u"３", u"４", u"５"};
    for (int k = 0; k < Model::kRows; ++k) {
        const QuestionRow& row = kQuestionRows[k];
        defs.push_back({ArrayName("Label2", 5 + k), Kind::Label, 360, row.top, 255, 255,
                        QString::fromUtf16(kNumbers[k]), kPinkTag, {},
                        QStringLiteral("｜%1《%2》").arg(QString::fromUtf16(kNumbers[k])).arg(k + 1)});
        defs.push_back({questionLabel(k), Kind::Label, 720, row.top, 6615, 735, {},
                        {.font = kRowFont, .bg = rgb::white, .border = true}});
        defs.push_back({answerBox(k), Kind::Answer, 7440, row.boxTop, 855, 375, {},
                        {.font = kRowFont, .bg = rgb::white, .align = Qt::AlignHCenter}});
        // The red answer starts a little right of the box's end so that its
        // digits never touch the box.
        defs.push_back({redAnswer(k), Kind::Label, 8340, row.boxTop, row.answerWidth - 60, 375, {},
                        {.font = kRowFont, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}});
        places.push_back({.answers = {{answerBox(k), redAnswer(k)}}});
    }
    return defs;
}

} // namespace

GeometryForm::GeometryForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    new TwipsDrawing(GeometryFigures(), this);
    std::vector<ProblemPlace> places;
    addControls(drillControls(places));
    useModel(model_, std::move(places));
}

void GeometryForm::showProblems()
{
    DrillForm::showProblems();
    for (int k = 0; k < Model::kRows; ++k)
        ShowSentence(label(questionLabel(k)), model_.sheet().problems[k]);
}

} // namespace sansu
