/*
 * Computes a column's running results by feeding each one back in as the first number of the next
 * step. The loop is shared by both number types; overloads of step decide how a single step is
 * computed and rounded.
 */
#include "elevator/elevator_chain.h"

namespace sansu {
namespace {

// Number is double for Single columns, so the operands are widened before the arithmetic and
// rounded once afterwards.
template <class Number>
Number apply(const Number& a, const Number& b, ElevatorOperation op)
{
    switch (op) {
    case ElevatorOperation::Add: return a + b;
    case ElevatorOperation::Subtract: return a - b;
    case ElevatorOperation::Multiply: return a * b;
    case ElevatorOperation::Divide: return a / b;
    }
    return a;
}

// One step in double precision, stored as Single.
float step(float above, float operand, ElevatorOperation op)
{
    return static_cast<float>(apply<double>(above, operand, op));
}

Exact step(const Exact& above, const Exact& operand, ElevatorOperation op)
{
    // GMP's expression templates are evaluated here, and mpq results stay in
    // lowest terms.
    return Exact(apply<Exact>(above, operand, op));
}

} // namespace

template <class Number>
std::vector<Number> ElevatorResults(const ElevatorColumn<Number>& column, ElevatorOperation op)
{
    std::vector<Number> results;
    results.reserve(column.operands.size());
    // From top 42 with operands 7, 7 and Subtract, the results are 35 and 28; the top itself is
    // not included, and no operands give an empty list.
    Number above = column.top;
    for (const Number& operand : column.operands) {
        above = step(above, operand, op);
        results.push_back(above);
    }
    return results;
}

// The template body is visible only here, so each number type in use needs its instantiation;
// another type would fail to link.
template std::vector<float> ElevatorResults(const ElevatorColumn<float>&, ElevatorOperation);
template std::vector<Exact> ElevatorResults(const ElevatorColumn<Exact>&, ElevatorOperation);

} // namespace sansu
