#pragma once

#include "kernel/exact_number.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sansu {

// The texts a sheet holds, as the window shows them.

// A single-precision value (FormatSingle): "12", "0.5", "66.66666".
std::u16string ShownSingle(float value);
// A whole number: "12", "-3".
std::u16string ShownInteger(std::int32_t value);
// An exact value's decimal digits (FormatExact): "4.6".
std::u16string ShownExact(const Exact& value);

// ASCII text as UTF-16.
std::u16string Widen(std::string_view ascii);

} // namespace sansu
