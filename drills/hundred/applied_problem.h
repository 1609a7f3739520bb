#pragma once

#include "kernel/exact_number.h"
#include "sheet/sheet.h"

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

class RandomSource;

// A number of a word problem, exact. Dividing by zero or by a negative number
// throws: no problem may ever do it, and the tests try every draw.
class Num {
public:
    Num(long whole) : value_(whole) {} // whole numbers mix freely into formulas
    explicit Num(Exact value) : value_(std::move(value)) {}

    const Exact& exact() const { return value_; }

    friend Num operator+(const Num& a, const Num& b) { return Num(Exact(a.value_ + b.value_)); }
    friend Num operator-(const Num& a, const Num& b) { return Num(Exact(a.value_ - b.value_)); }
    friend Num operator*(const Num& a, const Num& b) { return Num(Exact(a.value_ * b.value_)); }
    friend Num operator/(const Num& a, const Num& b);

private:
    Exact value_;
};

// A decimal constant of a formula, exact: 3.14_x is 314/100, never the binary
// double nearest to it (a plain 3.14 does not compile into a formula).
Num operator""_x(const char* digits);

// Rounding inside a formula: down to a whole number, or to the nearest whole
// number with a half going to the even neighbour.
Num Down(const Num& x);
Num HalfEven(const Num& x);
Num Abs(const Num& x);

// A value computed from the problem's numbers A and B (for a number that is
// not drawn, from A alone).
using Formula = Num (*)(const Num& A, const Num& B);

// How one number of a problem is made: the whole number RandomInt(n) + plus,
// then times an exact decimal, divided by a whole number, and times A.
// A number that is not drawn is computed from A instead. The default Draw{}
// stands for a number the problem does not have.
struct Draw {
    int n = 0;
    int plus = 0;
    std::string_view factor = "1";
    int divisor = 1;
    bool byA = false;
    Formula derive = nullptr;

    constexpr Draw times(std::string_view decimal) const
    {
        Draw d = *this;
        d.factor = decimal;
        return d;
    }
    constexpr Draw over(int whole) const
    {
        Draw d = *this;
        d.divisor = whole;
        return d;
    }
    constexpr Draw timesA() const
    {
        Draw d = *this;
        d.byA = true;
        return d;
    }
    constexpr bool drawn() const { return n > 0; }
    constexpr bool used() const { return drawn() || derive != nullptr; }
};

// RandomInt(n) + plus.
constexpr Draw Drawn(int n, int plus) { return Draw{.n = n, .plus = plus}; }
// A number computed from A without a draw.
constexpr Draw Derived(Formula f) { return Draw{.derive = f}; }

// One piece of a question: a text, with the readings of its kanji and signs
// in ruby marks (shown without them), or a value written with the display
// rules of a Single.
struct QuestionPiece {
    std::u16string_view text{};
    Formula value = nullptr;

    constexpr QuestionPiece() = default;
    constexpr QuestionPiece(const char16_t* t) : text(t) {}
    template <class F>
        requires std::convertible_to<F, Formula>
    constexpr QuestionPiece(F f) : value(f)
    {
    }
};

enum class Rounding { None, Down };

// One word problem of the board: how its numbers A and B are drawn, its
// question as texts and values in order, and its expected answer.
struct AppliedProblem {
    static constexpr int kMaxPieces = 9;

    const char* box = "";       // the answer box it belongs to, "Text1(0)"
    std::array<Draw, 2> numbers{}; // A, then B
    std::array<QuestionPiece, kMaxPieces> question{};
    Formula answer = nullptr;
    Rounding rounding = Rounding::None; // the last step of the answer
};

// One posing of a problem: the numbers drawn, the question, and the answer.
struct PosedProblem {
    Exact A{};
    Exact B{};
    std::u16string question{};
    std::vector<Exact> shown{}; // the values written into the question, in order
    // The question as a sheet's pieces: its texts as words and its values as
    // numbers, in order, each joined to the one before as the question runs.
    std::vector<Piece> pieces{};
    Exact unrounded{};          // the answer before its last rounding
    Exact answer{};
};

// Draws the problem's numbers in order and builds its question and answer.
PosedProblem Pose(const AppliedProblem& problem, RandomSource& random);

// The problem behind the box at board row r (array Text(r + 1)), column c.
const AppliedProblem& AppliedProblemAt(int row, int column);

} // namespace sansu
