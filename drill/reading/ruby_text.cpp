/*
 * Reads text in which ｜ may open a base and 《》 encloses its reading, and gives it back as shown,
 * as spoken, or with part of the shown text cut off. RubySpans does the parsing for the other
 * functions. In its result an empty reading marks plain text, and a span with a reading has a base
 * that is not empty. The cutting functions count UTF-16 units of shown text, so marks and readings
 * are not counted.
 */
#include "reading/ruby_text.h"

#include "reading/kana_text.h"

#include <algorithm>

namespace sansu {
namespace {

constexpr char16_t kOpenBase = u'｜';
constexpr char16_t kOpenReading = u'《';
constexpr char16_t kCloseReading = u'》';

void addPlain(std::vector<RubySpan>& spans, std::u16string_view text)
{
    // Nothing is added for empty text, so two bases side by side, as in 父《ちち》母《はは》, give just two
    // spans.
    if (text.empty())
        return;
    if (!spans.empty() && spans.back().reading.empty())
        spans.back().base += text;
    else
        spans.push_back({std::u16string(text), {}});
}

} // namespace

std::vector<RubySpan> RubySpans(std::u16string_view marked)
{
    std::vector<RubySpan> spans;
    std::u16string plain;       // written text not yet given a span
    std::size_t baseAt = std::u16string::npos; // where a ｜ opened a base, in `plain`
    std::size_t i = 0;
    while (i < marked.size()) {
        const char16_t c = marked[i];
        if (c == kOpenBase) {
            if (baseAt != std::u16string::npos)
                plain.insert(baseAt, 1, kOpenBase); // a ｜ never closed is written text
            // Taken after the earlier ｜ is put back, so the new base starts behind it.
            baseAt = plain.size();
            ++i;
            continue;
        }
        const std::size_t close = c == kOpenReading ? marked.find(kCloseReading, i) : std::u16string::npos;
        if (close == std::u16string::npos) {
            plain += c;
            ++i;
            continue;
        }
        std::size_t start = baseAt;
        // Without a ｜ the base is the run of kanji just before the reading: in 今日は学校《がっこう》へ the
        // scan stops at は, and 学校 is the base.
        if (start == std::u16string::npos) {
            start = plain.size();
            while (start > 0 && IsKanji(plain[start - 1]))
                --start;
        }
        const std::u16string_view reading = marked.substr(i + 1, close - i - 1);
        if (start == plain.size() || reading.empty()) {
            // No base, or no reading: the marks are written text.
            if (baseAt != std::u16string::npos)
                plain.insert(baseAt, 1, kOpenBase);
            plain += marked.substr(i, close - i + 1);
        } else {
            // The text before the base and the base itself must both be copied out before plain is
            // cleared.
            addPlain(spans, std::u16string_view(plain).substr(0, start));
            spans.push_back({plain.substr(start), std::u16string(reading)});
            plain.clear();
        }
        baseAt = std::u16string::npos;
        i = close + 1;
    }
    if (baseAt != std::u16string::npos)
        plain.insert(baseAt, 1, kOpenBase);
    addPlain(spans, plain);
    return spans;
}

std::u16string ShownText(std::u16string_view marked)
{
    std::u16string shown;
    for (const RubySpan& span : RubySpans(marked))
        shown += span.base;
    return shown;
}

std::u16string SpokenText(std::u16string_view marked)
{
    std::u16string spoken;
    for (const RubySpan& span : RubySpans(marked))
        spoken += span.reading.empty() ? span.base : span.reading;
    return NarrowDigitsAndLetters(spoken);
}

std::optional<std::u16string> WithoutShownStart(std::u16string_view marked, std::size_t count)
{
    std::u16string rest;
    for (const RubySpan& span : RubySpans(marked)) {
        if (count == 0) {
            // The ｜ is written even if the source had none; otherwise kanji standing just before
            // the base would be drawn into it when the result is parsed again.
            rest += span.reading.empty() ? span.base : kOpenBase + span.base + kOpenReading + span.reading + kCloseReading;
            continue;
        }
        if (span.reading.empty()) {
            const std::size_t cut = std::min(count, span.base.size());
            rest += span.base.substr(cut);
            count -= cut;
        } else if (count >= span.base.size()) {
            // A base goes only whole, together with its reading. From 学校《がっこう》へ a count of 2
            // leaves へ, and a count of 1 gives nothing, since the reading cannot be divided.
            count -= span.base.size();
        } else {
            return std::nullopt;
        }
    }
    return rest;
}

std::optional<std::u16string> WithoutShownEnd(std::u16string_view marked, std::size_t count)
{
    std::vector<RubySpan> spans = RubySpans(marked);
    while (count > 0 && !spans.empty()) {
        RubySpan& last = spans.back();
        // Same rule from the end: with 学校《がっこう》へ a count of 1 drops へ, 2 would split 学校 and gives
        // nothing, and 3 or more leaves an empty string.
        if (!last.reading.empty() && count < last.base.size())
            return std::nullopt;
        const std::size_t cut = std::min(count, last.base.size());
        last.base.resize(last.base.size() - cut);
        count -= cut;
        if (last.base.empty())
            spans.pop_back();
    }
    std::u16string rest;
    for (const RubySpan& span : spans)
        rest += span.reading.empty() ? span.base : kOpenBase + span.base + kOpenReading + span.reading + kCloseReading;
    return rest;
}

} // namespace sansu
