// Every drill of the program, in the order of the menu pages: one line each.
// A line X(Name) stands for the drill's entry kNameDrill (drills/<family>/
// <name>_entry.cpp: its window, menu place, title, frame and form) and its
// model's entry kNameModel (beside the model). The fuzzers read this list too,
// one target per line, named after the line in snake case ("name_model").
// No include guard: it is read with a different X each time.
#define SANSU_DRILLS(X)                                                                                        \
    X(Multiples)                                                                                               \
    X(EqualFractions)                                                                                          \
    X(CommonDenominators)                                                                                      \
    X(FractionAddSub)                                                                                          \
    X(FractionAddition)                                                                                        \
    X(FractionSubtraction)                                                                                     \
    X(FractionMultiplication)                                                                                  \
    X(FractionDivision)                                                                                        \
    X(RatioProportion)                                                                                         \
    X(Geometry)                                                                                                \
    X(Story)                                                                                                   \
    X(AddSubtractElevator)                                                                                     \
    X(HundredSquare)                                                                                           \
    X(AppliedBoard)                                                                                            \
    X(MultiplyDivideElevator)
