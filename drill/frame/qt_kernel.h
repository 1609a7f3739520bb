#pragma once

#include "kernel/exact_number.h"

#include <QString>
#include <optional>

class QLineEdit;
class QLabel;

namespace sansu {

// Kernel helpers in Qt's string type.
QString SingleText(float value);
double ReadNumber(const QString& text);
double ReadBox(const QLineEdit* box);
// A box whose text is exactly empty holds no answer at all (unequal even to 0).
std::optional<double> ReadBoxUnlessEmpty(const QLineEdit* box);

// The same reading, exact: "4.6", "4.60" and "４．６" are all 23/5.
Exact ReadExact(const QString& text);
Exact ReadBoxExact(const QLineEdit* box);
// The exact decimal digits of a value (FormatExact).
QString ExactText(const Exact& value);

// Shows an expected value in a result label; a value that could not be
// computed (a drill graded before its first Start) leaves the label empty.
void ShowExpected(QLabel* label, std::optional<float> expected);

} // namespace sansu
