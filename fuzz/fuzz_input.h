#pragma once

#include "kernel/format_number.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// A property every input must keep. A broken one aborts, and libFuzzer keeps
// the input that broke it.
#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);     \
            std::abort();                                                                              \
        }                                                                                              \
    } while (false)

namespace sansu::fuzz {

// Text from UTF-8 bytes, read leniently so that every code unit can be typed:
// a three-byte sequence gives any code unit (lone surrogates included), a
// stray byte the code unit of its own value.
inline std::u16string DecodeText(const std::uint8_t* p, std::size_t n)
{
    std::u16string text;
    for (std::size_t i = 0; i < n;) {
        const unsigned b = p[i];
        if (b >= 0xE0 && i + 2 < n) {
            text.push_back(static_cast<char16_t>(((b & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu)));
            i += 3;
        } else if (b >= 0xC0 && i + 1 < n) {
            text.push_back(static_cast<char16_t>(((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)));
            i += 2;
        } else {
            text.push_back(static_cast<char16_t>(b));
            ++i;
        }
    }
    return text;
}

inline std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// What a pupil types to copy an expected answer Grade shows: its display
// text, read back like any typed answer.
inline double TypeBack(float expected) { return ReadNumber(Widen(FormatSingle(expected))); }

// The points a grading should give: item i, marked right, is worth points(i).
template <class Marks, class Points>
int PointsOfRight(const Marks& right, Points points)
{
    int sum = 0;
    for (std::size_t i = 0; i < right.size(); ++i)
        sum += right[i] ? points(static_cast<int>(i)) : 0;
    return sum;
}

// The bytes of one fuzz input, taken from the front the way a drill session
// uses them: the pupil's choices, the random draws of Start, then the typed
// answers. Past the end every byte is 0 (an empty text, the draw 0).
class FuzzInput final : public RandomSource {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool flag() { return (byte() & 1u) != 0; }
    int level() { return byte() % 3 + 1; }
    int choice(int n) { return byte() % n; }

    // A typed text: a length byte (0 to 31 bytes) and that many UTF-8 bytes.
    std::u16string text()
    {
        const std::size_t length = std::min<std::size_t>(byte() % 32u, size_ - pos_);
        const std::u16string t = DecodeText(data_ + pos_, length);
        pos_ += length;
        return t;
    }
    double typed() { return ReadNumber(text()); }
    // A box that may be left empty.
    std::optional<double> typedUnlessEmpty()
    {
        const std::u16string t = text();
        return t.empty() ? std::nullopt : std::optional<double>(ReadNumber(t));
    }

    // RandomSource: three bytes make one draw of 24 bits.
    void seedFromClock() override {}
    float nextUnit() override
    {
        std::uint32_t k = byte();
        k |= static_cast<std::uint32_t>(byte()) << 8;
        k |= static_cast<std::uint32_t>(byte()) << 16;
        return static_cast<float>(k) / 16777216.0f;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace sansu::fuzz
