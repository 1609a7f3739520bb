// The hundred squares on paper: the 10 x 10 grid as the window stands it,
// the operation's sign in its corner, the column numbers along its top, the
// row numbers down its left, and a box for every answer, the boxes read row
// by row. After Grade a wrong box shows its correct answer in red, as the
// window writes it there.
#include "printer/worksheet/worksheet_body.h"
#include "printer/worksheet/worksheet_rows.h"

#include <algorithm>

namespace sansu {
namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// The visible piece `k` of a problem ("12", "×", "6"), or nothing.
QString PieceText(const Sheet& sheet, std::size_t problem, std::size_t k)
{
    if (problem >= sheet.problems.size())
        return {};
    std::size_t seen = 0;
    for (const Piece& piece : sheet.problems[problem].pieces) {
        if (piece.unseen)
            continue;
        if (seen++ == k)
            return Q(piece.text);
    }
    return {};
}

struct Shown {
    QString text;
    InkColour colour = InkColour::Black;
};

Shown CellText(const Problem& p, Filling filling)
{
    if (p.answers.empty())
        return {};
    const Answer& a = p.answers.front();
    if (filling == Filling::Graded && p.right == false && !a.expected.empty())
        return {Q(a.expected), InkColour::Red};
    return {BoxText(a, filling)};
}

} // namespace

double DrawHundredSquare(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area)
{
    const Sheet& sheet = input.sheet;
    const int n = input.hints.boardSize;
    double y = area.top();
    for (const Section& s : sheet.sections)
        if (!s.heading.empty())
            y += DrawWords(Q(s.heading), look.heading, {area.left(), y}, area.width(), ink, look) + look.sectionGap;

    // Every text of the grid, to find the largest type they all fit in.
    QStringList texts;
    for (int c = 0; c < n; ++c)
        texts << PieceText(sheet, static_cast<std::size_t>(c), 0);
    for (int r = 0; r < n; ++r)
        texts << PieceText(sheet, static_cast<std::size_t>(r * n), 2);
    for (const Problem& p : sheet.problems) {
        texts << CellText(p, input.filling).text;
        if (!p.answers.empty())
            texts << Q(p.answers.front().expected);
    }
    const double cell = std::min(48.0, area.width() / (n + 1));
    const double height = look.boxHeight;
    Type type = look.number;
    for (const double points : {look.number.points, 14.0, 13.0, 12.0}) {
        type.points = points;
        const bool fits = std::all_of(texts.begin(), texts.end(),
                                      [&](const QString& t) { return ink.width(t, type) <= cell - 4; });
        if (fits)
            break;
    }
    Type bold = type;
    bold.bold = true;

    const double left = area.left() + (area.width() - cell * (n + 1)) / 2;
    const auto draw = [&](int row, int column, const QString& text, const Type& t, InkColour colour) {
        const QRectF box(left + column * cell, y + row * height, cell, height);
        ink.rect(box, column == 0 || row == 0 ? 1.2 : look.weight);
        ink.centred(box, text, t, colour);
    };
    draw(0, 0, PieceText(sheet, 0, 1), bold, InkColour::Black);
    for (int c = 0; c < n; ++c)
        draw(0, c + 1, PieceText(sheet, static_cast<std::size_t>(c), 0), bold, InkColour::Black);
    for (int r = 0; r < n; ++r) {
        draw(r + 1, 0, PieceText(sheet, static_cast<std::size_t>(r * n), 2), bold, InkColour::Black);
        for (int c = 0; c < n; ++c) {
            const auto i = static_cast<std::size_t>(r * n + c);
            const Shown shown = i < sheet.problems.size() ? CellText(sheet.problems[i], input.filling) : Shown{};
            draw(r + 1, c + 1, shown.text, type, shown.colour);
        }
    }
    return y + (n + 1) * height - area.top();
}

} // namespace sansu
