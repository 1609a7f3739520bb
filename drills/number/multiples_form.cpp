#include "number/multiples_form.h"

#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

namespace sansu {
namespace {

// Where the pieces of a problem stand in its half of a row (twips).
struct HalfRow {
    int open, a, b, close, box, answer; // open/b/close are unused for one-number problems
    // Read for one-number problems only; the numbers of a pair keep the centring of kNumber.
    Qt::Alignment aAlign;
};

constexpr HalfRow kPairLeft{480, 600, 1080, 1560, 1680, 2520, Qt::AlignHCenter};
// The left half moved 3480 twips to the right.
constexpr HalfRow kPairRight{3960, 4080, 4560, 5040, 5160, 6000, Qt::AlignHCenter};

// Problem pairs (2k, 2k+1) by row: row top and the layouts of both halves.
struct Row {
    int y;
    HalfRow left, right;
};

// Rows 0 and 2 hold the one-number problems 0, 1, 4 and 5. This has to agree with hasSecondNumber,
// which decides whether the open, b and close positions are used.
constexpr Row kRows[8] = {
    {1440, {0, 480, 0, 0, 1440, 2400, Qt::AlignRight}, {0, 4200, 0, 0, 5160, 6000, Qt::AlignRight}},
    {2400, kPairLeft, kPairRight},
    {3360, {0, 600, 0, 0, 1440, 2280, Qt::AlignRight}, {0, 4080, 0, 0, 5160, 6000, Qt::AlignRight}},
    {4440, kPairLeft, kPairRight},
    {5520, kPairLeft, kPairRight},
    {6120, kPairLeft, kPairRight},
    {7080, kPairLeft, kPairRight},
    {7680, kPairLeft, kPairRight},
};

const Style kNumber{.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .align = Qt::AlignHCenter};
const Style kParen{.font = {Face::Gothic, 9.75, true}, .align = Qt::AlignHCenter};
const Style kAnswer{.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .align = Qt::AlignHCenter};
const Style kResult{.font = {Face::Gothic, 9.75, true}, .fg = rgb::red, .align = Qt::AlignHCenter};
const Style kQuestion{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white, .autoSize = true};

// The heading of a run of problems, as the model words it, with its reading.
ControlDef heading(const char* name, int y, int section)
{
    const std::u16string_view marked = MultiplesModel::kHeadings[static_cast<std::size_t>(section)];
    return {name, Kind::Label, 120, y, 0, 0, QString::fromStdU16String(ShownText(marked)), kQuestion, {},
            QString::fromUtf16(marked.data(), static_cast<qsizetype>(marked.size()))};
}

std::vector<ControlDef> problemControls(std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(16)", Kind::Label, 360, 120, 3615, 255, QStringLiteral("６年生   公倍数、公約数の計算"),
         {.font = {Face::Mincho, 12, true}}, {},
         QStringLiteral("６年生《ねんせい》   公倍数《こうばいすう》、公約数《こうやくすう》の計算《けいさん》")},
        {"Line1", Kind::Line, 120, 480, 6480, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 960, 6480, 30, {}, {.fg = rgb::red}},
        heading("Label7(0)", 1080, 0),
        heading("Label7(2)", 1920, 1),
        heading("Label7(1)", 3000, 2),
        heading("Label7(3)", 3960, 3),
        heading("Label7(4)", 5040, 4),
        heading("Label7(5)", 6600, 5),
        {"Image1", Kind::Picture, 6600, 6120, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
    };
    // Problems in index order, so that the tab (and Enter) order is the reading order.
    for (int i = 0; i < MultiplesModel::kProblems; ++i) {
        const Row& row = kRows[i / 2];
        const HalfRow& h = i % 2 == 0 ? row.left : row.right;
        const int y = row.y;
        if (MultiplesModel::hasSecondNumber(i)) {
            defs.push_back({ArrayName("Label3", i), Kind::Label, h.open, y - 60, 135, 375, QStringLiteral("( "), kParen});
            defs.push_back({ArrayName("Label1", i), Kind::Label, h.a, y, 375, 255, {}, kNumber});
            defs.push_back({ArrayName("Label2", i), Kind::Label, h.b, y, 375, 255, {}, kNumber});
            defs.push_back({ArrayName("Label8", i), Kind::Label, h.close, y - 60, 135, 375, QStringLiteral(")"), kParen});
        } else {
            Style number = kNumber;
            number.align = h.aAlign;
            defs.push_back({ArrayName("Label1", i), Kind::Label, h.a, y, 375, 255, {}, number});
        }
        defs.push_back({ArrayName("Text1", i), Kind::Answer, h.box, y - 45, 735, 345, {}, kAnswer});
        defs.push_back({ArrayName("Label6", i), Kind::Label, h.answer, y, 495, 255, {}, kResult});

        // The pieces as the model gives them: A, then "と" (said only) and B, then what is asked (said only).
        ProblemPlace place{.pieces = {{ArrayName("Label1", i)}},
                           .answers = {{ArrayName("Text1", i), ArrayName("Label6", i)}}};
        if (MultiplesModel::hasSecondNumber(i))
            place.pieces.insert(place.pieces.end(), {{}, {ArrayName("Label2", i)}});
        places.push_back(std::move(place));
    }
    return defs;
}

} // namespace

MultiplesForm::MultiplesForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(problemControls(places));
    useModel(model_, std::move(places));
}

} // namespace sansu
