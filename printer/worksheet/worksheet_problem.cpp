/*
 * Turns a problem into the atoms of its lines. AtomsOf walks the pieces in order, makes an atom of
 * each one seen and notes which answers got a box among them. The answers left over go to
 * AddAnswers, which groups them by the endings of their part names. Both take their cells from one
 * Builder, so the filling decides in one place what a box holds and whether a red correction
 * follows it.
 */
#include "printer/worksheet/worksheet_problem.h"

#include <algorithm>
#include <set>

namespace sansu {
namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

bool EndsWith(const std::u16string& part, std::u16string_view end)
{
    // The size is compared first, since the subtraction would wrap round for a part shorter than
    // the ending.
    return part.size() >= end.size() && std::u16string_view(part).substr(part.size() - end.size()) == end;
}

// Words longer than this are a sentence, not the words of a formula ("と").
constexpr qsizetype kSentenceLetters = 8;

// Makes the cells of one problem. It keeps the problem, the look and the room by reference, so all
// three must outlive it, as they do within one call of AtomsOf.
class Builder {
public:
    Builder(const Problem& p, Filling filling, const Look& look, const QString& room)
        : p_(p)
        , filling_(filling)
        , look_(look)
        , room_(room)
    {
    }

    Cell box(int answer) const
    {
        // A negative index becomes a huge one in the cast, and at() throws for it; indexes that
        // come from a piece go through valid() first.
        const Answer& a = p_.answers.at(static_cast<std::size_t>(answer));
        const QString expected = Q(a.expected);
        // The room follows the expected answer and never the typed one, so a box keeps its room
        // whatever is typed. With room "12" and "345" expected, the longer "345" is taken.
        return {.box = true,
                .text = BoxText(a, filling_),
                .room = expected.size() > room_.size() ? expected : room_,
                .type = look_.number};
    }

    Cell red(int answer) const
    {
        return {.text = CorrectionText(p_, p_.answers.at(static_cast<std::size_t>(answer)), filling_),
                .type = look_.correction,
                .colour = InkColour::Red};
    }

    Cell given(const std::u16string& text) const { return {.text = Q(text), .type = look_.number}; }

    bool valid(int answer) const { return answer >= 0 && answer < static_cast<int>(p_.answers.size()); }

    // The correction of a lone box, beside it.
    void correct(std::vector<Atom>& out, int answer) const
    {
        // Without a correction nothing is added, as an empty atom would still be a thing on the
        // line.
        if (const Cell c = red(answer); !c.text.isEmpty())
            out.push_back({.whole = c});
    }

    // The correction of a group of boxes (a whole part and a fraction), as they read.
    void correctGroup(std::vector<Atom>& out, int whole, int numerator, int denominator) const
    {
        // An index of -1 means the group has no such box; the denominator is looked at only when
        // there is a numerator.
        Atom a{.fraction = numerator >= 0};
        if (whole >= 0)
            a.whole = red(whole);
        if (numerator >= 0) {
            a.numerator = red(numerator);
            a.denominator = red(denominator);
            // Without this, a bar with nothing above or below it would stand on the page.
            if (a.numerator.text.isEmpty() && a.denominator.text.isEmpty())
                a.fraction = false;
        }
        if (!a.whole.text.isEmpty() || a.fraction)
            out.push_back(a);
    }

private:
    const Problem& p_;
    Filling filling_;
    const Look& look_;
    const QString& room_;
};

// The boxes of the answers `rest` (after a problem's pieces), grouped as they
// read: a whole part with a fraction, a numerator over a denominator, a box
// alone; in parentheses where the window has them; their corrections after them.
void AddAnswers(std::vector<Atom>& out, const Builder& b, const Problem& problem, const std::vector<int>& rest,
                const WorksheetHints& hints)
{
    const auto part = [&](std::size_t i) -> const std::u16string& {
        return problem.answers[static_cast<std::size_t>(rest[i])].part;
    };
    // Where the opening parenthesis goes later: `out` may hold an equals sign already, which stays
    // outside.
    const std::size_t from = out.size();
    std::vector<Atom> reds;
    int groups = 0;
    // Each turn takes one group and moves `i` past it. A whole part, its numerator, its
    // denominator and a lone box are four answers but two groups.
    for (std::size_t i = 0; i < rest.size(); ++groups) {
        int whole = -1;
        // The whole part is taken only when both parts of its fraction follow; otherwise it falls
        // through and becomes a box alone.
        if (i + 2 < rest.size() && EndsWith(part(i), u"せいすう") && EndsWith(part(i + 1), u"ぶんし")
            && EndsWith(part(i + 2), u"ぶんぼ"))
            whole = rest[i++];
        // `i` stands past the whole part here if there was one, so the same test serves a fraction
        // with and without it.
        if (i + 1 < rest.size() && EndsWith(part(i), u"ぶんし") && EndsWith(part(i + 1), u"ぶんぼ")) {
            Atom group{.fraction = true};
            if (whole >= 0)
                group.whole = b.box(whole);
            group.numerator = b.box(rest[i]);
            group.denominator = b.box(rest[i + 1]);
            out.push_back(group);
            b.correctGroup(reds, whole, rest[i], rest[i + 1]);
            i += 2;
            continue;
        }
        out.push_back({.whole = b.box(rest[i])});
        b.correct(reds, rest[i]);
        ++i;
    }
    // A single group needs no parentheses, even where the hint asks for them.
    if (hints.answersInParentheses && groups >= 2) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(from), Atom{.kind = Atom::Kind::Open});
        out.push_back({.kind = Atom::Kind::Close});
    }
    // The corrections were held back until now so that they stand after the closing parenthesis,
    // not among the boxes.
    out.insert(out.end(), reds.begin(), reds.end());
}

} // namespace

QString BoxText(const Answer& answer, Filling filling)
{
    return Q(filling == Filling::Key ? answer.expected : answer.typed);
}

QString CorrectionText(const Problem& problem, const Answer& answer, Filling filling)
{
    return filling == Filling::Graded && problem.right ? Q(answer.expected) : QString();
}

QString WidestAnswer(const std::vector<const Problem*>& problems)
{
    // Only a longer answer replaces the one held, so the first of equal length stays; with no
    // answers the result is empty.
    QString widest;
    for (const Problem* p : problems)
        for (const Answer& a : p->answers)
            if (static_cast<qsizetype>(a.expected.size()) > widest.size())
                widest = Q(a.expected);
    return widest;
}

ProblemAtoms AtomsOf(const Problem& problem, Filling filling, const WorksheetHints& hints, const Look& look,
                     const QString& room)
{
    const Builder b(problem, filling, look, room);
    ProblemAtoms out;
    // The answers that have a box among the pieces, so that they are not given a second one at the
    // end.
    std::set<int> placed;
    int givenTerms = 0;
    bool sign = false;
    bool endsWithEquals = false;
    for (const Piece& piece : problem.pieces) {
        // A piece not seen leaves `endsWithEquals` as it was, so an equals sign before it still
        // counts as the last thing shown.
        if (piece.unseen)
            continue;
        Atom atom{.joined = piece.joined};
        endsWithEquals = false;
        switch (piece.kind) {
        case Piece::Kind::Number:
            atom.whole = b.given(piece.text);
            ++givenTerms;
            break;
        case Piece::Kind::Sign:
            atom.whole = {.text = Q(piece.text), .type = look.sign};
            sign = true;
            endsWithEquals = piece.text == u"＝" || piece.text == u"=";
            break;
        case Piece::Kind::Word: {
            const QString words = Tidied(Q(piece.text));
            if (words.isEmpty())
                continue;
            atom.whole = {.text = words, .type = look.words};
            atom.breakable = true;
            // One long piece is enough, and later short ones do not undo it: words of 9 letters
            // make a sentence, words of 8 do not.
            out.sentence = out.sentence || words.size() > kSentenceLetters;
            break;
        }
        case Piece::Kind::Fraction:
        case Piece::Kind::Mixed:
            atom.fraction = true;
            if (piece.kind == Piece::Kind::Mixed)
                atom.whole = b.given(piece.text);
            atom.denominator = b.given(piece.denominator);
            // A fraction that asks for its numerator gets a box over the given denominator, and
            // then does not count as a given term.
            if (b.valid(piece.answer)) {
                atom.numerator = b.box(piece.answer);
                placed.insert(piece.answer);
            } else {
                atom.numerator = b.given(piece.numerator);
                ++givenTerms;
            }
            break;
        case Piece::Kind::Box:
            if (!b.valid(piece.answer))
                continue;
            atom.whole = b.box(piece.answer);
            placed.insert(piece.answer);
            break;
        }
        out.given.push_back(atom);
        // The correction is added straight after the atom of its box, before the next piece, so
        // that it stands beside the right one.
        if ((piece.kind == Piece::Kind::Box || piece.kind == Piece::Kind::Fraction) && b.valid(piece.answer))
            b.correct(out.given, piece.answer);
    }
    // Only a plain list of two or more given terms is enclosed; a box among the pieces rules it
    // out.
    if (hints.givenInParentheses && givenTerms >= 2 && placed.empty() && !out.given.empty()) {
        // Apart enough not to read as one number.
        for (std::size_t i = 1; i < out.given.size(); ++i)
            out.given[i].space = 8;
        // The parentheses go in after the spacing loop, so they keep their own spacing and the
        // loop's indexes fit the terms alone.
        out.given.insert(out.given.begin(), Atom{.kind = Atom::Kind::Open});
        out.given.push_back({.kind = Atom::Kind::Close});
    }

    // The boxes after the pieces, grouped as they read.
    std::vector<int> rest;
    for (int a = 0; a < static_cast<int>(problem.answers.size()); ++a)
        if (!placed.count(a))
            rest.push_back(a);
    if (rest.empty())
        return out;
    // Only a formula gets an equals sign of ours, and only when it does not end in one: pieces 3 ＋
    // 4 get it before the box, pieces 3 ＋ 4 ＝ do not get a second.
    if (!out.given.empty() && !out.sentence && !endsWithEquals && (sign || hints.equalsBeforeAnswers))
        out.answers.push_back({.whole = {.text = QStringLiteral("＝"), .type = look.sign}});
    AddAnswers(out.answers, b, problem, rest, hints);
    return out;
}

} // namespace sansu
