#pragma once

#include <QString>

namespace sansu {

struct Problem;

// A word problem as its one label shows it: the texts of its pieces shown,
// in order, a blank between two unless the second is joined to the first.
QString ShownWords(const Problem& problem);

} // namespace sansu
