#pragma once

#include "reading/ruby_text.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace sansu {

// One piece of a problem as it reads, left to right: a number, a fraction,
// a whole number with a fraction, a sign, words, or a box the pupil fills in.
// Every text is the text the window shows ("12", "＋"); what a screen reader
// says and what a page prints are made from these.
struct Piece {
    enum class Kind { Number, Fraction, Mixed, Sign, Word, Box };
    Kind kind = Kind::Word;
    std::u16string text{};        // Number, Sign, Word: as shown; Mixed: the whole part
    std::u16string numerator{};   // Fraction, Mixed
    std::u16string denominator{}; // Fraction, Mixed
    // Box: which of the problem's answers stands here; Fraction: the answer
    // whose box stands as its numerator, over a given denominator, if any.
    int answer = -1;
    // Words a screen reader says that the window and the page do not show
    // ("の さいしょう こうばいすう" after two numbers in parentheses).
    bool unseen = false;
    // A piece the window and the page show that a screen reader passes over,
    // since no problem asks about it (the number at the foot of a division
    // ladder, under its last box).
    bool unsaid = false;
    // Written straight after the piece before it, without a blank between:
    // a number inside the words of a word problem ("Ａ=", "3", "、 Ｂ=").
    bool joined = false;
    // Words with kanji: the text with its reading in ruby marks
    // (reading/ruby_text.h), which a screen reader is given and ふりがな are
    // drawn from; empty where the text reads as written.
    std::u16string spoken{};

    static Piece number(std::u16string text) { return {.kind = Kind::Number, .text = std::move(text)}; }
    static Piece sign(std::u16string text) { return {.kind = Kind::Sign, .text = std::move(text)}; }
    static Piece word(std::u16string text) { return {.kind = Kind::Word, .text = std::move(text)}; }
    static Piece said(std::u16string text) { return {.kind = Kind::Word, .text = std::move(text), .unseen = true}; }
    // Words given with their reading in ruby marks ("枚《まい》　あります"): they
    // show without the marks.
    static Piece read(std::u16string_view marked)
    {
        return {.kind = Kind::Word, .text = ShownText(marked), .spoken = std::u16string(marked)};
    }
    static Piece fraction(std::u16string numerator, std::u16string denominator)
    {
        return {.kind = Kind::Fraction, .numerator = std::move(numerator), .denominator = std::move(denominator)};
    }
    static Piece mixed(std::u16string whole, std::u16string numerator, std::u16string denominator)
    {
        return {.kind = Kind::Mixed,
                .text = std::move(whole),
                .numerator = std::move(numerator),
                .denominator = std::move(denominator)};
    }
    static Piece box(int answer) { return {.kind = Kind::Box, .answer = answer}; }
    static Piece unspoken(Piece piece)
    {
        piece.unsaid = true;
        return piece;
    }
    // A fraction whose numerator is the box of answer `answer` ("□ over 28"),
    // read as "28ぶんのしかく".
    static Piece boxOver(int answer, std::u16string denominator)
    {
        return {.kind = Kind::Fraction, .denominator = std::move(denominator), .answer = answer};
    }

    friend bool operator==(const Piece&, const Piece&) = default;
};

// One box the pupil fills in, in reading order within its problem. A box
// that no piece places stands after the problem's pieces.
struct Answer {
    std::u16string part{};     // which part of the answer it holds ("ぶんし"); empty: the whole answer
    std::u16string expected{}; // the correct answer as Grade shows it; empty when Grade shows nothing there
    bool graded = true;        // false for a box that grading never reads
    std::u16string typed{};    // what the box held when last graded
};

// One problem of a sheet: its name ("もんだい3"), its pieces, its boxes and
// what it is worth.
struct Problem {
    std::u16string title{};
    std::vector<Piece> pieces{};
    std::vector<Answer> answers{};
    std::int16_t points = 0;
    // A problem that is posed only on demand (a box of the board clicked, the
    // story's next question) is not yet posed: it has no pieces, asks nothing
    // and is not graded.
    bool posed = true;
    std::optional<bool> right{}; // Grade's verdict, once graded
};

// A run of problems under one heading, as the window groups them: the
// heading's text as shown ("5)  次の数の最小公倍数 を こたえて ..."), how many
// problems follow it, and how many of them stand side by side in a row.
struct Section {
    std::u16string heading{};
    int problems = 0;
    int columns = 1;
    // The heading with its reading in ruby marks, where it has kanji.
    std::u16string spoken{};

    // A run headed by a text given with its reading in ruby marks.
    static Section headed(std::u16string_view marked, int problems, int columns = 1)
    {
        return {.heading = ShownText(marked), .problems = problems, .columns = columns, .spoken = std::u16string(marked)};
    }
};

// What the pupil chose when the sheet was drawn.
struct Choice {
    int level = 1;     // 1 to 3 (a drill without levels ignores it)
    int operation = 0; // index into the drill's operations (a drill without them ignores it)
    friend bool operator==(const Choice&, const Choice&) = default;
};

// A sheet as plain data: every problem in reading order (which is also the
// order of grading, of Tab and of the printed page), and after Grade, the
// score. Nothing in it depends on a window.
struct Sheet {
    Choice choice{};
    std::u16string operation{}; // the name of the operation drawn, for a drill that has them
    std::vector<Problem> problems{};
    // The problems' grouping, in order; none: one run without a heading.
    std::vector<Section> sections{};
    std::int16_t most = 100; // the most the sheet can score
    std::optional<std::int16_t> score{};
    bool started = false; // drawn at least once

    // Every answer box of the sheet, counted in reading order.
    int answerCount() const;
};

// The text of box k among a Grade's typed texts (empty past their end).
std::u16string TypedAt(const std::vector<std::u16string>& typed, std::size_t k);

// Keeps a Grade on the sheet: what every box held (the typed texts in
// reading order), each problem's verdict (right[p]; a problem past its end
// is wrong) and the score.
template <class Verdicts>
void RecordGrade(Sheet& sheet, const std::vector<std::u16string>& typed, const Verdicts& right, std::int16_t score)
{
    std::size_t k = 0;
    for (std::size_t p = 0; p < sheet.problems.size(); ++p) {
        for (Answer& a : sheet.problems[p].answers)
            a.typed = TypedAt(typed, k++);
        sheet.problems[p].right = p < std::size(right) && right[p];
    }
    sheet.score = score;
}

} // namespace sansu
