/*
 * Lays out sixteen problems from a table of row positions, then runs the drill by passing numbers
 * and answers between the controls and the model. The constructor creates the controls and their
 * spoken versions once; startDrill empties and refills them, and gradeDrill reads the boxes and
 * shows the results. Both find controls by the names built here with ArrayName, so a name has to
 * change in all these places together.
 */
#include "number/multiples_form.h"

#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>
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

// What each problem asks of its numbers, read aloud after them.
QString askedOf(int problem)
{
    // These limits follow the groups in MultiplesModel::expected, so the spoken question matches
    // the answer that is graded. Problems 6, 7 and 12 to 15 share one calculation but are worded
    // differently.
    if (problem < 2)
        return QStringLiteral("の ばいすうで、 ちいさい ほうから 3ばんめ");
    if (problem < 4)
        return QStringLiteral("の こうばいすうで、 ちいさい ほうから 2ばんめ");
    if (problem < 6)
        return QStringLiteral("の やくすうで、 ちいさい ほうから 2ばんめ");
    if (problem < 8)
        return QStringLiteral("の こうやくすうで、 いちばん おおきい かず");
    if (problem < 12)
        return QStringLiteral("の さいしょう こうばいすう");
    return QStringLiteral("の さいだい こうやくすう");
}

// Returns the controls and, in the same pass, appends one spoken problem per index to the caller's
// list.
std::vector<ControlDef> problemControls(std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label6(16)", Kind::Label, 360, 120, 3615, 255, QStringLiteral("６年生   公倍数、公約数の計算"),
         {.font = {Face::Mincho, 12, true}}},
        {"Line1", Kind::Line, 120, 480, 6480, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 960, 6480, 30, {}, {.fg = rgb::red}},
        {"Label7(0)", Kind::Label, 120, 1080, 0, 0,
         QStringLiteral("1)  次の数の倍数を小さい順 からに３番目をこたえて ますにいれてください。"), kQuestion},
        {"Label7(2)", Kind::Label, 120, 1920, 0, 0,
         QStringLiteral("２)  次の数の公倍数 の小さい順から２番目をこたえて  ますにいれてください。"), kQuestion},
        {"Label7(1)", Kind::Label, 120, 3000, 0, 0,
         QStringLiteral("3)  次の数の約数小さい順 からに２番目をこたえて ますにいれてください。"), kQuestion},
        {"Label7(3)", Kind::Label, 120, 3960, 0, 0,
         QStringLiteral("４)  次の数の公約数 の大きい順から1番目の数 をこたえて ますにいれてください。"), kQuestion},
        {"Label7(4)", Kind::Label, 120, 5040, 0, 0,
         QStringLiteral("５)  次の数の最小公倍数 を こたえて ますにいれてください。"), kQuestion},
        {"Label7(5)", Kind::Label, 120, 6600, 0, 0,
         QStringLiteral("６)  次の数の最大公約数 を こたえて ますにいれてください。"), kQuestion},
        {"Image1", Kind::Picture, 6600, 6120, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
    };
    // Problems in index order, so that the tab (and Enter) order is the reading order.
    for (int i = 0; i < MultiplesModel::kProblems; ++i) {
        // Two problems share a row: problem 7 takes row 3 and, being odd, its right half.
        const Row& row = kRows[i / 2];
        const HalfRow& h = i % 2 == 0 ? row.left : row.right;
        const int y = row.y;
        if (MultiplesModel::hasSecondNumber(i)) {
            // Starting 60 twips higher with a height of 375 gives the parentheses the same middle
            // line as the 255 high numbers.
            defs.push_back({ArrayName("Label3", i), Kind::Label, h.open, y - 60, 135, 375, QStringLiteral("( "), kParen});
            defs.push_back({ArrayName("Label1", i), Kind::Label, h.a, y, 375, 255, {}, kNumber});
            defs.push_back({ArrayName("Label2", i), Kind::Label, h.b, y, 375, 255, {}, kNumber});
            defs.push_back({ArrayName("Label8", i), Kind::Label, h.close, y - 60, 135, 375, QStringLiteral(")"), kParen});
        } else {
            Style number = kNumber;
            number.align = h.aAlign;
            defs.push_back({ArrayName("Label1", i), Kind::Label, h.a, y, 375, 255, {}, number});
        }
        // The box is 90 twips taller than the number labels and starts 45 above them, so it also
        // ends 45 below and stays centred on the row.
        defs.push_back({ArrayName("Text1", i), Kind::Answer, h.box, y - 45, 735, 345, {}, kAnswer});
        defs.push_back({ArrayName("Label6", i), Kind::Label, h.answer, y, 495, 255, {}, kResult});

        // No number is drawn yet when this list is built, so the reading refers to the labels by
        // name instead of holding their text.
        std::vector<Said> reading{Said::shown(ArrayName("Label1", i))};
        if (MultiplesModel::hasSecondNumber(i))
            reading.insert(reading.end(), {Said::word(QStringLiteral("と")), Said::shown(ArrayName("Label2", i))});
        reading.push_back(Said::word(askedOf(i)));
        // The position in this list is the problem index that gradeDrill later passes to
        // markProblem, while the title counts from 1.
        problems.push_back({ProblemTitle(i + 1), {{ArrayName("Text1", i), {}, ArrayName("Label6", i)}}, reading});
    }
    return defs;
}

} // namespace

MultiplesForm::MultiplesForm(DrillContext& context, QWidget* parent)
    : DrillForm(QStringLiteral("Form3"), context, parent)
{
    std::vector<SpokenProblem> problems;
    // This call also fills problems, so addProblems has to come after it.
    addControls(problemControls(problems));
    addProblems(problems);
}

void MultiplesForm::startDrill(int level)
{
    // The score box keeps the previous score until the next Grade.
    for (int i = 0; i < MultiplesModel::kProblems; ++i) {
        label(ArrayName("Label1", i))->clear();
        label(ArrayName("Label6", i))->clear();
        box(ArrayName("Text1", i))->clear();
        // Label2 is created for two-number problems only, so it may be looked up only for them.
        if (MultiplesModel::hasSecondNumber(i))
            label(ArrayName("Label2", i))->clear();
    }
    model_.start(level, random());
    for (int i = 0; i < MultiplesModel::kProblems; ++i) {
        label(ArrayName("Label1", i))->setText(SingleText(model_.a()[i]));
        if (MultiplesModel::hasSecondNumber(i))
            label(ArrayName("Label2", i))->setText(SingleText(model_.b()[i]));
    }
}

void MultiplesForm::gradeDrill()
{
    MultiplesModel::Answers typed{};
    // Every box is read before grading because the model marks the whole set of answers in one
    // call.
    for (int i = 0; i < MultiplesModel::kProblems; ++i)
        typed[i] = ReadBox(box(ArrayName("Text1", i)));
    const std::optional<MultiplesModel::Grading> graded = model_.grade(typed);
    if (!graded)
        return; // nothing drawn to grade
    const MultiplesModel::Grading& g = *graded;
    for (int i = 0; i < MultiplesModel::kProblems; ++i) {
        // The expected answer appears for right and wrong answers alike; only the mark differs.
        label(ArrayName("Label6", i))->setText(SingleText(g.expected[i]));
        markProblem(i, g.correct[i]);
    }
    // All sixteen right give 6 x 5 + 10 x 7 = 100.
    showScore(g.score);
}

} // namespace sansu
