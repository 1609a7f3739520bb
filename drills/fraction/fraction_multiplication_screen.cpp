/*
 * Holds the layout of the multiplication window as plain data: texts, the columns shared by the
 * five problems, and one entry per row for what differs. The rows stand 1080 apart, and each
 * `bottom` is 480 below its `top`, so moving a row means shifting all its heights together.
 */
#include "fraction/fraction_mul_div_screen.h"

namespace sansu {

// Form9: the product of two fractions, the first factor of problems 3 and 5
// a mixed number.
const MulDivScreen& FractionMultiplicationScreen()
{
    // Built once, on the first call, and shared by later calls. Fields a row leaves out keep the
    // defaults of their type; only rows 3 and 5 set `mixedY`, the height for their mixed number.
    static const MulDivScreen screen{
        .operation = MulDivOperation::Multiply,
        .title = QStringLiteral("６年生 の 分数　の　かけ算"),
        .spokenTitle = QStringLiteral("６年生《ねんせい》 の 分数《ぶんすう》　の　かけ算《ざん》"),
        .promptX = 360,
        .promptY = 1320,
        .timeFrameX = 7320,
        .timeFrameY = 4200,
        .timeFrameW = 1455,
        .timeFrameH = 855,
        .pictureX = 6120,
        .pictureY = 1320,
        // A salmon label that nothing writes to; it only colours the column.
        .extras = {{"Label8", Kind::Label, 6240, 3360, 855, 375, {}, {.bg = rgb::salmon}}},
        .mixedX = 600,
        .secondX = 2160,
        .signX = 1680,
        .equalsX = 2940,
        .wholeBoxX = 3360,
        .answerX = 3840,
        .wholeResultX = 4800,
        .resultX = 5160,
        .rows = {{
            {.top = 1920, .bottom = 2400, .firstX = 960, .firstW = 615, .wholeBoxY = 2160, .wholeResultY = 2160},
            {.top = 3000, .bottom = 3480, .firstX = 960, .wholeBoxY = 3240, .wholeResultY = 3240},
            {.top = 4080, .bottom = 4560, .firstX = 840, .mixedY = 4200, .wholeBoxY = 4200, .answerBottom = 4440,
             .wholeResultY = 4320, .resultBottom = 4440},
            {.top = 5160, .bottom = 5640, .firstX = 840, .wholeBoxY = 5400, .wholeResultY = 5400},
            {.top = 6240, .bottom = 6720, .firstX = 840, .mixedY = 6360, .wholeBoxY = 6480, .wholeResultY = 6480},
        }},
        .startClearsScore = true,
    };
    // The reference stays valid after the return because the object is static.
    return screen;
}

} // namespace sansu
