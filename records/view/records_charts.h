#pragma once

#include "records/view/records_summary.h"

#include <vector>

class QChart;

namespace sansu {

// The two charts of a drill at one level, one point a day (the day's best
// sheet): its score, and its time on the stopwatch. Drawn in the program's
// fonts with few, large marks, so that a sixth grader sees at once whether
// the line goes up (score) or down (time).
QChart* MakeScoreChart(const std::vector<DayPoint>& points);
QChart* MakeTimeChart(const std::vector<DayPoint>& points);

} // namespace sansu
