/*
 * Carries numbers between Qt's strings and widgets and the kernel's reading and formatting
 * functions.
 */
#include "frame/qt_kernel.h"

#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <QLabel>
#include <QLineEdit>

namespace sansu {
namespace {

// The view borrows the string's own buffer, so it must not outlive `text`; the callers here use it
// within one expression.
std::u16string_view utf16(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

QString SingleText(float value) { return QString::fromStdString(FormatSingle(value)); }

double ReadNumber(const QString& text) { return sansu::ReadNumber(utf16(text)); }

double ReadBox(const QLineEdit* box) { return ReadNumber(box->text()); }

std::optional<double> ReadBoxUnlessEmpty(const QLineEdit* box)
{
    // Only a text of length zero counts as no answer: a box holding a single blank still goes to
    // ReadBox.
    if (box->text().isEmpty())
        return std::nullopt;
    return ReadBox(box);
}

Exact ReadExact(const QString& text) { return sansu::ReadExact(utf16(text)); }

Exact ReadBoxExact(const QLineEdit* box) { return ReadExact(box->text()); }

QString ExactText(const Exact& value) { return QString::fromStdString(FormatExact(value)); }

void ShowExpected(QLabel* label, std::optional<float> expected)
{
    label->setText(expected ? SingleText(*expected) : QString());
}

} // namespace sansu
