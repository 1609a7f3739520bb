#pragma once

#include "fraction/fraction_mul_div_model.h"
#include "frame/control_def.h"

#include <array>
#include <vector>

namespace sansu {

// One problem row of the multiplication or division window (twips). The two
// given fractions, the pupil's answer and the red answer share the row's
// numerator and denominator tops unless a field below says otherwise.
struct MulDivRow {
    int top = 0;           // numerator cells
    int bottom = 0;        // denominator cells
    int firstX = 0;        // left edge of the first fraction's cells
    int firstW = 735;      // their width
    int mixedY = 0;        // top of the whole part Label3 before the first fraction; 0: none
    int wholeBoxY = 0;     // top of the pupil's whole-number box Text2
    int answerBottom = 0;  // top of the pupil's denominator box; 0: `bottom`
    int wholeResultY = 0;  // top of the red whole number Label10
    int resultBottom = 0;  // top of the red denominator; 0: `bottom`
    double signPoints = 14.25; // the operation sign and "＝"
};

// Everything in which the multiplication and division windows differ.
// The heading over the problems (Label7(0)) and the sign between the two
// fractions are the model's, as the sheet holds them.
struct MulDivScreen {
    MulDivOperation operation = MulDivOperation::Multiply;
    QString title; // Label6(6)
    QString spokenTitle; // the title with its reading in ruby marks
    int promptX = 0; // the heading Label7(0)
    int promptY = 0;
    // Where the rounded frame round the time caption and box stands.
    int timeFrameX = 0;
    int timeFrameY = 0;
    int timeFrameW = 0;
    int timeFrameH = 0;
    int pictureX = 0;
    int pictureY = 0;
    // Controls of one window only (Form9's empty salmon label).
    std::vector<ControlDef> extras;

    // Columns shared by the five rows.
    int mixedX = 0;
    int secondX = 0;
    int signX = 0;   // the operation sign
    int equalsX = 0; // "＝"
    int wholeBoxX = 0;
    int wholeBoxW = 375;
    int answerX = 0;
    int wholeResultX = 0;
    int wholeResultW = 255;
    int resultX = 0;
    std::array<MulDivRow, FractionMulDivModel::kProblems> rows{};

    // Whether Start empties the score box, or the last score stays on view
    // until the next Grade.
    bool startClearsScore = true;
};

// The two windows.
const MulDivScreen& FractionMultiplicationScreen(); // Form9
const MulDivScreen& FractionDivisionScreen();       // Form10

} // namespace sansu
