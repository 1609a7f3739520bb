#pragma once

#include "kernel/exact_number.h"
#include "sheet/sheet.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sansu {

// Which number of a template's dimension triple a piece of its text shows.
enum class Dim { A, B, C };

// A piece of a question text: words as they stand, with the readings of
// their kanji and signs in ruby marks (shown without them), or a dimension
// written with FormatSingle.
using TextPiece = std::variant<std::string_view, Dim>;

// One question on the figures: the row it is asked in, its text as pieces
// joined without separators, and its answer as a formula over A, B and C,
// computed exactly (the caller keeps the nearest Single).
struct GeometryTemplate {
    int row = 0;
    std::vector<TextPiece> text;
    Exact (*answer)(const Exact& a, const Exact& b, const Exact& c) = nullptr;
    // A circle computed with pi as 3, as the window's rule under the figures
    // says, which its own words do not: a screen reader is told the rule with it.
    bool piRule = false;
};

// The seventeen templates, numbered 0..16.
std::span<const GeometryTemplate> GeometryTemplates();

// The question text of a template with its dimensions filled in (UTF-8).
std::string GeometryQuestionText(const GeometryTemplate& t, float a, float b, float c);
// The same text in the pieces of a sheet: its words, and each dimension as a number.
std::vector<Piece> GeometryQuestionPieces(const GeometryTemplate& t, float a, float b, float c);

} // namespace sansu
