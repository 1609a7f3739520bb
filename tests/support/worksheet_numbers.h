#pragma once

#include "printer/worksheet/worksheet_hints.h"
#include "sheet/sheet.h"

#include <QStringList>

namespace sansu::test {

// The numbers a worksheet of `sheet` shows of its problems, in the order the
// page reads: each posed problem's numbers in turn; on the hundred squares,
// which stand their numbers along the grid's edges, the columns' then the rows'.
QStringList ShownNumbers(const Sheet& sheet, const WorksheetHints& hints);

// The numbers of every posed problem's expected answers, in order.
QStringList ExpectedNumbers(const Sheet& sheet);

} // namespace sansu::test
