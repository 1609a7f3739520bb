#pragma once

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

// Shows an expected value in a result label; a value that could not be
// computed (a drill graded before its first Start) leaves the label empty.
void ShowExpected(QLabel* label, std::optional<float> expected);

} // namespace sansu
