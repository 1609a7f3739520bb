#pragma once

namespace sansu {

// A typed answer to a Single-valued question is right when it rounds to the
// expected Single, or when it reads as exactly the text that Grade writes for
// it: an answer of more than seven significant digits is shown rounded to
// seven (196053.75 as "196053.8"), and a pupil who types back what the
// program showed must not be marked wrong for it.
bool EqualsSingleOrShown(float expected, double typed);

} // namespace sansu
