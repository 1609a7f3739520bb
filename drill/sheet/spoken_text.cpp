#include "sheet/spoken_text.h"

#include <array>
#include <utility>

namespace sansu {
namespace {

// Sentences and marks join their parts with a pause.
std::u16string joined(std::initializer_list<std::u16string_view> parts)
{
    std::u16string said;
    std::size_t length = 0;
    for (std::u16string_view p : parts)
        length += p.size() + 2;
    said.reserve(length);
    for (std::u16string_view p : parts) {
        if (p.empty())
            continue;
        if (!said.empty())
            said += u"。 ";
        said += p;
    }
    return said;
}

// IsSpace, where the loops below may take it in.
constexpr bool isSpace(char16_t c)
{
    // Nearly every character said is an ASCII letter or digit, or kana or
    // kanji past the ideographic space: each is told apart in one or two steps.
    if (c < 0x85)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    if (c > 0x3000)
        return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
        || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string digits(int n)
{
    const std::string ascii = std::to_string(n);
    return {ascii.begin(), ascii.end()};
}

} // namespace

bool IsSpace(char16_t c) { return isSpace(c); }

std::u16string Trimmed(std::u16string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isSpace(text[b]))
        ++b;
    while (e > b && isSpace(text[e - 1]))
        --e;
    return std::u16string(text.substr(b, e - b));
}

std::u16string Simplified(std::u16string_view text)
{
    // Written in place: the text only loses characters (a run of blanks
    // becomes one), and Grade says a hundred sentences at a time.
    std::u16string out(text.size(), u'\0');
    char16_t* const begin = out.data();
    char16_t* at = begin;
    bool blank = false;
    for (char16_t c : text) {
        if (isSpace(c)) {
            blank = at != begin;
            continue;
        }
        if (blank)
            *at++ = u' ';
        blank = false;
        *at++ = c;
    }
    out.resize(static_cast<std::size_t>(at - begin));
    return out;
}

std::u16string ProblemTitle(int number) { return u"もんだい" + digits(number); }

std::u16string SpokenSign(std::u16string_view text)
{
    static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 6> kWords{{
        {u"＋", u"たす"},
        {u"－", u"ひく"},
        {u"×", u"かける"},
        {u"÷", u"わる"},
        {u"＝", u"は"},
        {u"：", u"たい"},
    }};
    for (const auto& [sign, word] : kWords)
        if (text == sign)
            return std::u16string(word);
    return std::u16string(text);
}

std::u16string PieceReading(const Piece& piece)
{
    auto fraction = [&piece] {
        return Trimmed(piece.denominator) + u"ぶんの"
            + (piece.answer >= 0 ? std::u16string(u"しかく") : Trimmed(piece.numerator));
    };
    switch (piece.kind) {
    case Piece::Kind::Word: return piece.text;
    case Piece::Kind::Number:
    case Piece::Kind::Sign: return SpokenSign(Trimmed(piece.text));
    case Piece::Kind::Fraction: return fraction();
    case Piece::Kind::Mixed: {
        const std::u16string whole = Trimmed(piece.text);
        return whole.empty() ? fraction() : whole + u"と " + fraction();
    }
    case Piece::Kind::Box: return u"しかく";
    }
    return {};
}

std::u16string ProblemSentence(const Problem& problem)
{
    std::u16string words;
    std::size_t length = 0;
    for (const Piece& piece : problem.pieces)
        length += piece.text.size() + piece.numerator.size() + piece.denominator.size() + 8;
    words.reserve(length);
    for (const Piece& piece : problem.pieces) {
        if (piece.unsaid)
            continue;
        if (!words.empty() && !piece.joined)
            words += u' ';
        // The words of a word problem, most of what is said, are not copied first.
        if (piece.kind == Piece::Kind::Word)
            words += piece.text;
        else
            words += PieceReading(piece);
    }
    return Simplified(words);
}

std::u16string AnswerName(const Problem& problem, int answer)
{
    const std::u16string& part = problem.answers[static_cast<std::size_t>(answer)].part;
    return part.empty() ? problem.title : problem.title + u' ' + part;
}

std::u16string MarkText(const Problem& problem, int answer)
{
    if (!problem.right)
        return {};
    if (*problem.right)
        return u"せいかい";
    const std::u16string expected = Trimmed(problem.answers[static_cast<std::size_t>(answer)].expected);
    return u"まちがい。 " + (expected.empty() ? std::u16string(u"こたえは なし") : u"こたえは " + expected);
}

std::u16string AnswerDescription(const Problem& problem, int answer, std::u16string_view sentence)
{
    bool first = true;
    for (int i = 0; i < answer; ++i)
        first = first && !problem.answers[static_cast<std::size_t>(i)].graded;
    return joined({MarkText(problem, answer), first ? sentence : std::u16string_view()});
}

} // namespace sansu
