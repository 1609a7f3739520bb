/*
 * Turns a sheet's pieces and verdicts into the hiragana sentences a screen reader says.
 * ProblemSentence walks the pieces with one piece of lookahead, so that a number can be read
 * together with a counter, or with the other half of a fraction, that stands in the words beside
 * it; whatever has no such neighbour goes through PieceReading. Patterns are looked for in the
 * shown text but cut out of the marked text, so the readings of the remaining words survive.
 * AnswerDescription puts a box's verdict before that sentence.
 */
#include "sheet/spoken_text.h"

#include "reading/counters.h"
#include "reading/number_reading.h"

#include <array>
#include <optional>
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
    // Empty parts are left out together with their pause, so an ungraded box says its sentence
    // alone, without a leading "。 ".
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

// A number written before a slash and a denominator in the words after it
// ("7" and " ／１０です" is 10ぶんの7): how many characters of the words the
// slash and the denominator take, and the denominator.
struct Denominator {
    std::size_t length = 0;
    std::u16string digits;
};

// Reads from the start: blanks, a slash, blanks, digits. For " ／１０です" the length is 4 (blank,
// slash, two digits) and the digits are "１０", still full-width. A slash with no digit after it is
// no denominator.
std::optional<Denominator> denominatorAtStart(std::u16string_view words)
{
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < words.size() && IsSpace(words[i]))
            ++i;
    };
    const auto digit = [&] { return i < words.size() && ((words[i] >= u'0' && words[i] <= u'9') || (words[i] >= u'０' && words[i] <= u'９')); };
    blanks();
    if (i == words.size() || (words[i] != u'／' && words[i] != u'/'))
        return std::nullopt;
    ++i;
    blanks();
    Denominator d;
    while (digit())
        d.digits += words[i++];
    if (d.digits.empty())
        return std::nullopt;
    d.length = i;
    return d;
}

// A numerator written at the end of words, before a slash ("土地が　2／"):
// how many characters of the words it and the slash take, and its digits.
struct Numerator {
    std::size_t length = 0;
    std::u16string digits;
};

std::optional<Numerator> numeratorAtEnd(std::u16string_view words)
{
    std::size_t i = words.size();
    while (i > 0 && IsSpace(words[i - 1]))
        --i;
    if (i == 0 || (words[i - 1] != u'／' && words[i - 1] != u'/'))
        return std::nullopt;
    --i;
    while (i > 0 && IsSpace(words[i - 1]))
        --i;
    // Blanks between the digits and the slash lie past `end`: they count in the length but stay
    // out of the digits.
    const std::size_t end = i;
    while (i > 0 && ((words[i - 1] >= u'0' && words[i - 1] <= u'9') || (words[i - 1] >= u'０' && words[i - 1] <= u'９')))
        --i;
    if (i == end)
        return std::nullopt;
    return Numerator{.length = words.size() - i, .digits = std::u16string(words.substr(i, end - i))};
}

} // namespace

bool IsSpace(char16_t c) { return isSpace(c); }

std::u16string Trimmed(std::u16string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    // On text that is all blanks this loop runs to the end, the next one does nothing, and the
    // result is empty.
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
            // A blank is only remembered here and written once a visible character follows, so a
            // run at the end is never written, and one at the start is not even remembered. "  a
            // b " becomes "a b".
            blank = at != begin;
            continue;
        }
        if (blank)
            *at++ = u' ';
        blank = false;
        *at++ = c;
    }
    // The buffer began at the full input length; the unused tail is cut off.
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
    // The whole text must equal the sign: "＋" becomes "たす", while a sign among other characters is
    // left as it is.
    for (const auto& [sign, word] : kWords)
        if (text == sign)
            return std::u16string(word);
    return std::u16string(text);
}

std::u16string PieceReading(const Piece& piece)
{
    // The denominator is said first. An answer index of 0 or more means a box stands as the
    // numerator, and any numerator text is then ignored.
    auto fraction = [&piece] {
        return Trimmed(piece.denominator) + u"ぶんの"
            + (piece.answer >= 0 ? std::u16string(u"しかく") : Trimmed(piece.numerator));
    };
    switch (piece.kind) {
    case Piece::Kind::Word: return SpokenText(piece.spoken.empty() ? piece.text : piece.spoken);
    case Piece::Kind::Number: return SpokenNumber(Trimmed(piece.text));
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
    const std::vector<Piece>& pieces = problem.pieces;
    // The words after a number, without the counter or denominator read with it.
    std::optional<std::u16string> rest;
    // The text to read aloud: the ruby marks if the piece has them, otherwise the shown text.
    const auto marksOf = [](const Piece& p) { return p.spoken.empty() ? p.text : p.spoken; };
    // An unsaid piece does not count as a neighbour. So `rest` is set only when the very next
    // piece is a word that will be said, and that step uses it up.
    const auto wordAt = [&pieces](std::size_t k) {
        return k < pieces.size() && pieces[k].kind == Piece::Kind::Word && !pieces[k].unsaid ? &pieces[k] : nullptr;
    };
    const auto numberAt = [&pieces](std::size_t k) {
        return k < pieces.size() && pieces[k].kind == Piece::Kind::Number && !pieces[k].unsaid ? &pieces[k] : nullptr;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.unsaid)
            continue;
        // While `rest` is set, this piece continues the number just read, so no blank may split
        // "さんぼん" from its "の".
        if (!words.empty() && !piece.joined && !rest)
            words += u' ';
    std::size_t length = 0;
    for (const Piece& piece : problem.pieces)
        length += piece.text.size() + piece.numerator.size() + piece.denominator.size() + 8;
    words.reserve(length);
        if (piece.kind == Piece::Kind::Word) {
            // Takes what the number before left of these words, then clears it so that the next
            // piece gets its blank again.
            const std::u16string marked = rest ? *rest : marksOf(piece);
            rest.reset();
            // A numerator written before a slash, over the number after it ("2／" and 5: 5ぶんの2).
            const Piece* over = numberAt(i + 1);
            // Matched on the shown text, since the marks would hide the digits; the length found
            // is then cut from the marked text. Where the cut would fall inside a base with a
            // reading, `before` is empty and the words are read whole.
            const std::optional<Numerator> numerator = over ? numeratorAtEnd(ShownText(marked)) : std::nullopt;
            const std::optional<std::u16string> before =
                numerator ? WithoutShownEnd(marked, numerator->length) : std::nullopt;
            if (before) {
                words += SpokenText(*before) + u' ' + SpokenNumber(Trimmed(over->text)) + u"ぶんの"
                    + SpokenNumber(numerator->digits);
                // The number after these words has been said as the denominator, so it is passed
                // over; it is not tried with a counter of its own.
                ++i;
                continue;
            }
            words += SpokenText(marked);
            continue;
        }
        if (const Piece* next = piece.kind == Piece::Kind::Number ? wordAt(i + 1) : nullptr) {
            const std::u16string marked = marksOf(*next);
            // A denominator is tried before a counter. "7" before " ／１０です" gives "10ぶんの7" and
            // leaves "です" in `rest`. If the marked words cannot be cut there, the counter is tried
            // next.
            if (const std::optional<Denominator> denominator = denominatorAtStart(next->text)) {
                rest = WithoutShownStart(marked, denominator->length);
                if (rest) {
                    words += SpokenNumber(denominator->digits) + u"ぶんの" + SpokenNumber(Trimmed(piece.text));
                    continue;
                }
            }
            if (const std::optional<CounterAt> counter = CounterAtStart(next->text)) {
                const std::optional<std::u16string> number = CountedReading(Trimmed(piece.text), counter->name);
                rest = WithoutShownStart(marked, counter->length);
                // Both are needed: a reading of the number with this counter, and words that can
                // be cut right after the counter.
                if (number && rest) {
                    words += *number;
                    continue;
                }
                // The counter was not said with the number, so the words must keep it; a `rest`
                // left set would drop it from the sentence.
                rest.reset();
            }
        }
        words += PieceReading(piece);
    }
    // Blanks inside the words, ideographic ones too, and those added between pieces shrink to one.
    return Simplified(words);
}

std::u16string MarkedWords(const Problem& problem)
{
    std::u16string text;
    for (const Piece& piece : problem.pieces) {
        // The opposite choice to ProblemSentence: unseen pieces are left out here, while unsaid
        // ones are kept because the label shows them.
        if (piece.unseen)
            continue;
        if (!text.empty() && !piece.joined)
            text += u' ';
        text += piece.kind == Piece::Kind::Word && !piece.spoken.empty() ? piece.spoken : piece.text;
    }
    return text;
}

std::u16string AnswerName(const Problem& problem, int answer)
{
    // `answer` must be a valid index into the problem's boxes; it is not checked here.
    const std::u16string& part = problem.answers[static_cast<std::size_t>(answer)].part;
    return part.empty() ? problem.title : problem.title + u' ' + part;
}

std::u16string MarkText(const Problem& problem, int answer)
{
    // The verdict belongs to the whole problem: with two boxes and one mistake, both say "まちがい",
    // each with its own expected answer.
    if (!problem.right)
        return {};
    if (*problem.right)
        return u"せいかい";
    // Trimmed first, so an expected text of blanks alone also reads as "なし".
    const std::u16string expected = Trimmed(problem.answers[static_cast<std::size_t>(answer)].expected);
    return u"まちがい。 " + (expected.empty() ? std::u16string(u"こたえは なし") : u"こたえは " + SpokenNumber(expected));
}

std::u16string AnswerDescription(const Problem& problem, int answer, std::u16string_view sentence)
{
    bool first = true;
    // Stays true only while no earlier box is graded, so the boxes after a graded one give their
    // mark without repeating the sentence.
    for (int i = 0; i < answer; ++i)
        first = first && !problem.answers[static_cast<std::size_t>(i)].graded;
    return joined({MarkText(problem, answer), first ? sentence : std::u16string_view()});
}

} // namespace sansu
