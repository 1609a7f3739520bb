#include "hundred/applied_problem.h"

#include "kernel/random_source.h"

#include <stdexcept>

namespace sansu {

Num operator/(const Num& a, const Num& b)
{
    // GMP would stop the program on a zero divisor; a negative one would turn
    // a length or a price negative. Neither can happen for any draw.
    if (sgn(b.value_) <= 0)
        throw std::domain_error("a word problem divides by " + b.value_.get_str());
    return Num(Exact(a.value_ / b.value_));
}

Num operator""_x(const char* digits) { return Num(ExactDecimal(digits)); }

Num Down(const Num& x) { return Num(FloorExact(x.exact())); }
Num HalfEven(const Num& x) { return Num(RoundHalfEven(x.exact())); }
Num Abs(const Num& x) { return Num(Exact(abs(x.exact()))); }

namespace {

Num drawNumber(const Draw& d, const Num& A, RandomSource& random)
{
    if (!d.drawn())
        return d.derive(A, Num(0));
    Num value = Num(RandomInt(random, d.n) + d.plus) * Num(ExactDecimal(d.factor)) / d.divisor;
    return d.byA ? value * A : value;
}

void append(std::u16string& text, const std::string& ascii) { text.append(ascii.begin(), ascii.end()); }

} // namespace

PosedProblem Pose(const AppliedProblem& problem, RandomSource& random)
{
    const Draw& a = problem.numbers[0];
    const Draw& b = problem.numbers[1];
    const Num A = a.used() ? drawNumber(a, Num(0), random) : Num(0);
    const Num B = b.used() ? drawNumber(b, A, random) : Num(0);

    PosedProblem posed{.A = A.exact(), .B = B.exact()};
    for (const QuestionPiece& piece : problem.question) {
        if (piece.value == nullptr) {
            posed.question.append(piece.text);
            continue;
        }
        const Num value = piece.value(A, B);
        posed.shown.push_back(value.exact());
        // Every shown value is a decimal of at most seven digits, which this
        // writes exactly as the display of its Single would.
        append(posed.question, FormatExact(value.exact()));
    }
    const Num answer = problem.answer(A, B);
    posed.unrounded = answer.exact();
    posed.answer = problem.rounding == Rounding::Down ? FloorExact(answer.exact()) : answer.exact();
    return posed;
}

} // namespace sansu
