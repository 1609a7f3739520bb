#include "hundred/applied_problem.h"

#include "kernel/random_source.h"
#include "sheet/shown_text.h"

#include <stdexcept>
#include <unordered_map>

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

// A question's words with their readings, read from their ruby marks once:
// every draw of a board is posed many thousands of times over (its tests,
// its worksheets), and its words are the same every time.
const Piece& wordsOf(std::u16string_view marked)
{
    thread_local std::unordered_map<const char16_t*, Piece> read;
    auto it = read.find(marked.data());
    if (it == read.end())
        it = read.emplace(marked.data(), Piece::read(marked)).first;
    return it->second;
}

} // namespace

PosedProblem Pose(const AppliedProblem& problem, RandomSource& random)
{
    const Draw& a = problem.numbers[0];
    const Draw& b = problem.numbers[1];
    const Num A = a.used() ? drawNumber(a, Num(0), random) : Num(0);
    const Num B = b.used() ? drawNumber(b, A, random) : Num(0);

    PosedProblem posed{.A = A.exact(), .B = B.exact()};
    for (const QuestionPiece& part : problem.question) {
        Piece piece = wordsOf(part.text);
        if (part.value != nullptr) {
            const Num value = part.value(A, B);
            posed.shown.push_back(value.exact());
            // Every shown value is a decimal of at most seven digits, which
            // this writes exactly as the display of its Single would.
            piece = Piece::number(Widen(FormatExact(value.exact())));
        }
        if (piece.text.empty())
            continue; // the table's unused pieces
        piece.joined = !posed.pieces.empty();
        posed.question += piece.text;
        posed.pieces.push_back(std::move(piece));
    }
    const Num answer = problem.answer(A, B);
    posed.unrounded = answer.exact();
    posed.answer = problem.rounding == Rounding::Down ? FloorExact(answer.exact()) : answer.exact();
    return posed;
}

} // namespace sansu
