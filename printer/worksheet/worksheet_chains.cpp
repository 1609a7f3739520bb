// An elevator's chains on paper, as the window stands them: each section a
// column worked from the top down, every step on the answer above it. A
// chain with signs is a column sum (the number, the sign and the next
// number, a rule, the box); one without is a division ladder ("2 ) 435456",
// then each box beside its divisor, the number at its foot below).
#include "printer/worksheet/worksheet_body.h"
#include "printer/worksheet/worksheet_rows.h"

#include <algorithm>

namespace sansu {
namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

struct Step {
    QString sign{};  // the step's sign; empty in a ladder
    QString operand{}; // the number it works with (a ladder: the divisor)
    int problem = 0; // whose box holds its answer
};

// One chain: its first number, its steps, and in a ladder the divisor and
// the number at the foot shown after the last step.
struct Chain {
    QString first{};
    std::vector<Step> steps{};
    bool ladder = true;
    QString lastDivisor{};
    QStringList foot{};
};

Chain ChainOf(const Sheet& sheet, std::size_t from, std::size_t count)
{
    Chain chain;
    for (std::size_t k = 0; k < count && from + k < sheet.problems.size(); ++k) {
        const Problem& p = sheet.problems[from + k];
        Step step{.problem = static_cast<int>(from + k)};
        QStringList numbers; // before the box: the first step's first number, then the step's own
        bool afterBox = false;
        for (const Piece& piece : p.pieces) {
            if (piece.unseen)
                continue;
            if (piece.kind == Piece::Kind::Box) {
                afterBox = true;
            } else if (afterBox) {
                // Shown after the last box: its divisor, then the foot.
                if (chain.lastDivisor.isEmpty())
                    chain.lastDivisor = Q(piece.text);
                else
                    chain.foot << Q(piece.text);
            } else if (piece.kind == Piece::Kind::Sign) {
                step.sign = Q(piece.text);
                chain.ladder = false;
            } else {
                numbers << Q(piece.text);
            }
        }
        if (k == 0 && numbers.size() >= 2)
            chain.first = numbers.front();
        if (!numbers.isEmpty())
            step.operand = numbers.back();
        chain.steps.push_back(step);
    }
    return chain;
}

class ChainDrawer {
public:
    ChainDrawer(const WorksheetInput& input, const Look& look, WorksheetInk& ink)
        : input_(input)
        , look_(look)
        , ink_(ink)
    {
    }

    // The box of `problem`'s answer with its correction, as a line.
    Line box(int problem) const
    {
        const Problem& p = input_.sheet.problems[static_cast<std::size_t>(problem)];
        if (p.answers.empty())
            return {};
        const QString expected = Q(p.answers[0].expected);
        std::vector<Atom> atoms{
            BoxAtom(BoxText(p.answers[0], input_.filling), expected.size() > room_.size() ? expected : room_,
                    look_.number)};
        if (const QString red = CorrectionText(p, p.answers[0], input_.filling); !red.isEmpty())
            atoms.push_back(TextAtom(red, look_.correction, InkColour::Red));
        return MeasureLine(std::move(atoms), ink_, look_);
    }

    Line text(const QString& t) const { return MeasureLine({TextAtom(t, look_.number)}, ink_, look_); }

    // Width of the column's numbers and boxes (without corrections).
    double numbers(const Chain& chain) const
    {
        double w = ink_.width(chain.first, look_.number);
        for (const Step& s : chain.steps) {
            w = std::max(w, ink_.width(s.operand, look_.number));
            w = std::max(w, box(s.problem).atoms.front().width);
        }
        return w;
    }

    // Every box of a chain has room for its widest answer.
    void setRoom(const Chain& chain)
    {
        std::vector<const Problem*> problems;
        for (const Step& s : chain.steps)
            problems.push_back(&input_.sheet.problems[static_cast<std::size_t>(s.problem)]);
        room_ = WidestAnswer(problems);
    }

    double sum(const Chain& chain, double x, double y)
    {
        const double signWidth = 24;
        const double right = x + signWidth + numbers(chain);
        const double row = look_.boxHeight;
        auto rightAligned = [&](const QString& t, double top) {
            const Line l = text(t);
            DrawLine(l, right - l.width, top + row / 2, ink_, look_);
        };
        rightAligned(chain.first, y);
        y += row;
        for (const Step& s : chain.steps) {
            DrawLine(text(s.sign), x + 2, y + row / 2, ink_, look_);
            rightAligned(s.operand, y);
            y += row + 2;
            ink_.line({x, y}, {right, y}, 1.0);
            y += 4;
            const Line b = box(s.problem);
            DrawLine(b, right - b.atoms.front().width, y + row / 2, ink_, look_);
            y += row + look_.lineGap;
        }
        return y;
    }

    double ladder(const Chain& chain, double x, double y)
    {
        double divisorWidth = 0;
        for (const Step& s : chain.steps)
            divisorWidth = std::max(divisorWidth, ink_.width(s.operand, look_.number));
        divisorWidth = std::max(divisorWidth, ink_.width(chain.lastDivisor, look_.number)) + 4;
        const double left = x + divisorWidth + 12; // where the ladder's numbers begin
        const double row = look_.boxHeight + look_.lineGap;
        // The value is drawn before its divisor, as the sheet reads: "435456
        // わる 2", then each box and the divisor it is divided by.
        auto rung = [&](const QString& divisor, const Line& value) {
            DrawLine(value, left, y + row / 2, ink_, look_);
            const Line d = text(divisor);
            DrawLine(d, x + divisorWidth - d.width, y + row / 2, ink_, look_);
            ink_.parenthesis(QRectF(left - 10, y + 2, 6, row - 4), false, 1.2);
            const double w = value.atoms.empty() ? 0 : value.atoms.front().width;
            ink_.line({left - 6, y + row - 1}, {left + std::max(w, 40.0), y + row - 1}, 0.8);
            y += row;
        };
        for (std::size_t k = 0; k < chain.steps.size(); ++k)
            rung(chain.steps[k].operand, k == 0 ? text(chain.first.isEmpty() ? QString() : chain.first)
                                                : box(chain.steps[k - 1].problem));
        const Line last = box(chain.steps.back().problem);
        if (!chain.lastDivisor.isEmpty()) {
            rung(chain.lastDivisor, last);
        } else {
            DrawLine(last, left, y + row / 2, ink_, look_);
            y += row;
        }
        for (const QString& f : chain.foot) {
            DrawLine(text(f), left, y + row / 2, ink_, look_);
            y += row;
        }
        return y;
    }

private:
    const WorksheetInput& input_;
    const Look& look_;
    WorksheetInk& ink_;
    QString room_;
};

} // namespace

double DrawChains(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area)
{
    const Sheet& sheet = input.sheet;
    double y = area.top();
    for (const Section& s : sheet.sections)
        if (!s.heading.empty())
            y += DrawWords(Q(s.heading), look.heading, {area.left(), y}, area.width(), ink, look) + look.sectionGap;
    // The chains side by side, each in its share of the width.
    const std::size_t chains = std::max<std::size_t>(1, sheet.sections.size());
    const double width = area.width() / static_cast<double>(chains);
    ChainDrawer drawer(input, look, ink);
    double bottom = y;
    std::size_t from = 0;
    for (std::size_t c = 0; c < chains; ++c) {
        const std::size_t count = sheet.sections.empty() ? sheet.problems.size()
                                                         : static_cast<std::size_t>(sheet.sections[c].problems);
        const Chain chain = ChainOf(sheet, from, count);
        from += count;
        if (chain.steps.empty())
            continue;
        drawer.setRoom(chain);
        const double x = area.left() + static_cast<double>(c) * width + look.gap;
        bottom = std::max(bottom, chain.ladder ? drawer.ladder(chain, x, y) : drawer.sum(chain, x, y));
    }
    return bottom - area.top();
}

} // namespace sansu
