#pragma once

#include "printer/worksheet/worksheet_atoms.h"
#include "printer/worksheet/worksheet_hints.h"
#include "sheet/sheet.h"

#include <vector>

namespace sansu {

// What a page's boxes hold.
enum class Filling {
    Typed,  // what the pupil typed (empty boxes before anything is typed)
    Graded, // what the pupil typed, each answer's correction in red beside it
    Key,    // the expected answers, as Grade shows them
};

// A problem as the things of its lines, in reading order.
struct ProblemAtoms {
    // Its pieces as the window shows them (words only said are left out),
    // with the boxes that stand among them.
    std::vector<Atom> given;
    // The boxes that stand after the pieces, grouped as they read (a whole
    // part and a fraction; a fraction of two boxes), with their corrections.
    std::vector<Atom> answers;
    // Words to be read as a sentence, which a page breaks into lines.
    bool sentence = false;
};

// Every box has room for `room` at the least (the widest answer of its
// section, so that a box's width does not give its answer away).
ProblemAtoms AtomsOf(const Problem& problem, Filling filling, const WorksheetHints& hints, const Look& look,
                     const QString& room = {});

// The widest expected answer of the problems, by its letters.
QString WidestAnswer(const std::vector<const Problem*>& problems);

// What a box of `answer` holds, and the correction beside it (empty: none;
// only a problem graded has one).
QString BoxText(const Answer& answer, Filling filling);
QString CorrectionText(const Problem& problem, const Answer& answer, Filling filling);

} // namespace sansu
