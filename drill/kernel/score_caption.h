#pragma once

#include <cstdint>
#include <string>

namespace sansu {

enum class ScoreLayout {
    OutOf100,     // 85てん／100てん
    Points,       // "85  てん "
    PaddedPoints, // "  85  てん "
};

// The score text shown in a drill's score box (UTF-8).
std::string ScoreCaption(std::int16_t score, ScoreLayout layout);

// The score as a screen reader speaks it: "85てん、100てん ちゅう" out of
// 100, "85てん" in points (UTF-8).
std::string SpokenScore(std::int16_t score, ScoreLayout layout);

} // namespace sansu
