#pragma once

// The draws shared by the fraction drills that work in tenths: a value of
// 1 to 5 tenths at level 1 and 1 to 9 above, and a denominator that is a
// multiple of 10 up to 90, 490 or 990 by level. Each is RandomInt of the
// range, plus one.
namespace sansu {

inline int TenthsRange(int level) { return level == 1 ? 5 : 9; }
inline int DenominatorRange(int level) { return level == 3 ? 99 : (level == 2 ? 49 : 9); }

} // namespace sansu
