/*
 * Turns a sheet's number into dash-separated text and back. NumberOf decides from the drill's
 * entry which fields a number has; ReadSheetNumber starts from that same set and fills in the
 * values read. The order of the fields and the operation's shift by one must stay alike in writing
 * and reading, or numbers already printed would draw other sheets.
 */
#include "printer/worksheet/sheet_number.h"

#include <charconv>
#include <vector>

namespace sansu {
namespace {

// The dash-separated whole numbers of `text`, or nothing when it is not made of them.
std::optional<std::vector<std::uint64_t>> Fields(std::string_view text)
{
    std::vector<std::uint64_t> fields;
    while (true) {
        const std::size_t dash = text.find('-');
        // Without a further dash, find gives npos and substr takes all the rest, which is the last
        // field.
        const std::string_view field = text.substr(0, dash);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character that is no digit, so "48a" ends short of the
        // field's end. Empty fields ("6--2") and values past 64 bits are refused too.
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            return std::nullopt;
        fields.push_back(value);
        if (dash == std::string_view::npos)
            return fields;
        text.remove_prefix(dash + 1);
    }
}

bool IsSeed(std::uint64_t seed) { return seed >= 1 && seed < ClockRandomSource::kSeeds; }

} // namespace

int DrillNumber(std::u16string_view form)
{
    constexpr std::u16string_view kPrefix = u"Form";
    if (form.size() <= kPrefix.size() || form.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    int n = 0;
    for (const char16_t c : form.substr(kPrefix.size())) {
        // The limit is tested before the next digit is added: n is at most 1000 there, so it
        // reaches 10009 at most and cannot overflow.
        if (c < u'0' || c > u'9' || n > 1000)
            return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

SheetNumber NumberOf(const ModelEntry& entry, const Choice& choice, std::optional<DrawPosition> at)
{
    SheetNumber number{.drill = DrillNumber(entry.form), .at = at};
    if (entry.levels)
        number.level = choice.level;
    if (!entry.operations.empty())
        number.operation = choice.operation;
    return number;
}

Choice ChoiceOf(const SheetNumber& number)
{
    // Fields the drill does not have fall back to level 1 and the first operation.
    return {.level = number.level.value_or(1), .operation = number.operation.value_or(0)};
}

std::u16string SheetNumberText(const SheetNumber& number)
{
    std::string text = std::to_string(number.drill);
    if (number.level)
        text += '-' + std::to_string(*number.level);
    if (number.operation)
        text += '-' + std::to_string(*number.operation + 1);
    if (number.at) {
        text += '-' + std::to_string(number.at->seed);
        // No draws are left unwritten; ReadSheetNumber takes a missing last field as 0.
        if (number.at->draws > 0)
            text += '-' + std::to_string(number.at->draws);
    }
    return {text.begin(), text.end()};
}

std::optional<SheetNumber> ReadSheetNumber(std::string_view text, const ModelEntry& entry, const Choice& choice)
{
    const std::optional<std::vector<std::uint64_t>> fields = Fields(text);
    if (!fields)
        return std::nullopt;
    const std::vector<std::uint64_t>& f = *fields;
    SheetNumber number = NumberOf(entry, choice, std::nullopt);
    std::size_t at = 0;
    // The whole number has the drill, its choice and the seed in front of
    // the draws; a seed alone, one or two fields.
    const std::size_t choiceFields = (number.level ? 1 : 0) + (number.operation ? 1 : 0);
    // For drill 6 with levels, choiceFields is 1, so a whole number has 3 fields ("6-2-48213") or
    // 4 ("6-2-48213-37").
    if (f.size() >= 2 + choiceFields && f[0] == static_cast<std::uint64_t>(number.drill)
        && f.size() <= 3 + choiceFields) {
        at = 1;
        if (number.level) {
            if (f[at] < 1 || f[at] > 3)
                return std::nullopt;
            number.level = static_cast<int>(f[at++]);
        }
        if (number.operation) {
            if (f[at] < 1 || f[at] > entry.operations.size())
                return std::nullopt;
            number.operation = static_cast<int>(f[at++] - 1);
        }
    } else if (f.size() > 2) {
        return std::nullopt;
    }
    // `at` now points to the seed in both forms: field 0 when the seed came alone, else the one
    // after the drill and its choice.
    if (!IsSeed(f[at]))
        return std::nullopt;
    number.at = DrawPosition{static_cast<std::uint32_t>(f[at]), at + 1 < f.size() ? f[at + 1] : 0};
    return number;
}

} // namespace sansu
