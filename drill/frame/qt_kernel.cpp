#include "frame/qt_kernel.h"

#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <QLabel>
#include <QLineEdit>

namespace sansu {

QString SingleText(float value) { return QString::fromStdString(FormatSingle(value)); }

double ReadNumber(const QString& text)
{
    return sansu::ReadNumber(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size())));
}

double ReadBox(const QLineEdit* box) { return ReadNumber(box->text()); }

std::optional<double> ReadBoxUnlessEmpty(const QLineEdit* box)
{
    if (box->text().isEmpty())
        return std::nullopt;
    return ReadBox(box);
}

void ShowExpected(QLabel* label, std::optional<float> expected)
{
    label->setText(expected ? SingleText(*expected) : QString());
}

} // namespace sansu
