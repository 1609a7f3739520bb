#include "fraction/fraction_mul_div_screen.h"

namespace sansu {

// Form10: the quotient of two fractions, the divisor shown upside down and
// the dividend of problems 3 and 5 a mixed number.
const MulDivScreen& FractionDivisionScreen()
{
    static const MulDivScreen screen{
        .operation = MulDivOperation::Divide,
        .title = QStringLiteral("６年生 の 分数　の　わり算"),
        .spokenTitle = QStringLiteral("６年生《ねんせい》 の 分数《ぶんすう》　の　わり算《ざん》"),
        .promptX = 120,
        .promptY = 1320,
        .timeFrameX = 7200,
        .timeFrameY = 3840,
        .timeFrameW = 1455,
        .timeFrameH = 855,
        .pictureX = 6120,
        .pictureY = 1080,
        .extras = {},
        .mixedX = 360,
        .secondX = 1920,
        .signX = 1500,
        .equalsX = 2700,
        .wholeBoxX = 3120,
        .answerX = 3600,
        .wholeResultX = 4560,
        .wholeResultW = 375,
        .resultX = 5040,
        // The pupil's two boxes stand close together, 360 apart; the signs of
        // the first two rows are a size smaller.
        .rows = {{
            {.top = 1680, .bottom = 2160, .firstX = 720, .wholeBoxY = 1800, .answerBottom = 2040,
             .wholeResultY = 1920, .signPoints = 12},
            {.top = 2760, .bottom = 3240, .firstX = 720, .wholeBoxY = 2880, .answerBottom = 3120,
             .wholeResultY = 3000, .signPoints = 12},
            {.top = 3840, .bottom = 4320, .firstX = 600, .mixedY = 3960, .wholeBoxY = 3960, .answerBottom = 4200,
             .wholeResultY = 4080, .resultBottom = 4200},
            {.top = 4920, .bottom = 5400, .firstX = 480, .wholeBoxY = 5160, .answerBottom = 5280,
             .wholeResultY = 5160},
            // The mixed dividend stands where that of problem 3 does, so that
            // its white cells do not cover the whole part before them.
            {.top = 6000, .bottom = 6480, .firstX = 600, .mixedY = 6120, .wholeBoxY = 6120, .answerBottom = 6360,
             .wholeResultY = 6240},
        }},
        .startClearsScore = false,
    };
    return screen;
}

} // namespace sansu
