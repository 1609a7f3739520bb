/*
 * Builds the score texts, one for display and one for speech, from the same plain digits; the
 * layout only decides the words and blanks around them.
 */
#include "kernel/score_caption.h"

#include "kernel/format_number.h"

namespace sansu {

std::string ScoreCaption(std::int16_t score, ScoreLayout layout)
{
    const std::string digits = FormatInteger(score);
    switch (layout) {
    case ScoreLayout::OutOf100: return digits + "てん／100てん";
    case ScoreLayout::Points: return digits + "  てん ";
    case ScoreLayout::PaddedPoints: return "  " + digits + "  てん ";
    }
    // Reached only when layout holds none of the listed values.
    return digits;
}

std::string SpokenScore(std::int16_t score, ScoreLayout layout)
{
    const std::string points = FormatInteger(score) + "てん";
    return layout == ScoreLayout::OutOf100 ? points + "、100てん ちゅう" : points;
}

} // namespace sansu
