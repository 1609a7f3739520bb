/*
 * Gathers the numbers in a sheet's problems and in their expected answers by passing each text
 * through NumbersIn, keeping sheet order and repeats.
 */
#include "support/worksheet_numbers.h"

#include "support/pdf_pages.h"

namespace sansu::test {
namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

} // namespace

QStringList ShownNumbers(const Sheet& sheet, const WorksheetHints& hints)
{
    QStringList numbers;
    if (hints.layout == WorksheetLayout::HundredSquare) {
        const auto n = static_cast<std::size_t>(hints.boardSize);
        // Problems lie row by row, so the first n give the column numbers from their first pieces;
        // each needs at least one piece.
        for (std::size_t c = 0; c < n && c < sheet.problems.size(); ++c)
            numbers << NumbersIn(Q(sheet.problems[c].pieces.front().text));
        // Every n-th problem starts a row: with n = 10, problems 0, 10, 20 and so on give their
        // last pieces.
        for (std::size_t r = 0; r < n && r * n < sheet.problems.size(); ++r)
            numbers << NumbersIn(Q(sheet.problems[r * n].pieces.back().text));
        return numbers;
    }
    for (const Problem& p : sheet.problems) {
        if (!p.posed)
            continue;
        for (const Piece& piece : p.pieces) {
            if (piece.unseen)
                continue;
            numbers << NumbersIn(Q(piece.text));
            // Only a Fraction with an answer index of 0 or more omits its numerator; its
            // denominator still counts.
            if (piece.answer < 0 || piece.kind != Piece::Kind::Fraction)
                numbers << NumbersIn(Q(piece.numerator));
            numbers << NumbersIn(Q(piece.denominator));
        }
    }
    return numbers;
}

QStringList ExpectedNumbers(const Sheet& sheet)
{
    QStringList numbers;
    for (const Problem& p : sheet.problems)
        if (p.posed)
            for (const Answer& a : p.answers)
                numbers << NumbersIn(Q(a.expected));
    return numbers;
}

} // namespace sansu::test
