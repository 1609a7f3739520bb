/*
 * Turns the kernel's number texts into UTF-16. Widen copies char by char, so it holds only for
 * ASCII.
 */
#include "sheet/shown_text.h"

#include "kernel/format_number.h"

namespace sansu {

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string ShownSingle(float value) { return Widen(FormatSingle(value)); }

std::u16string ShownInteger(std::int32_t value) { return Widen(FormatInteger(value)); }

std::u16string ShownExact(const Exact& value) { return Widen(FormatExact(value)); }

} // namespace sansu
