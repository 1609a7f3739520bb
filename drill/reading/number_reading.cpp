/*
 * Turns a number written in digits into the kana words a pupil says. ReadNumberWords checks and
 * splits the text, then cuts the whole part into groups of four digits, which addBelowMyriad puts
 * into words with the sound changes inside a group. The words stay apart in NumberWords so that a
 * caller can still change the last one before JoinedWords runs them together. A successful reading
 * holds at least one whole word, and CountedReading depends on that when it takes the last.
 */
#include "reading/number_reading.h"

#include "reading/kana_text.h"

#include <array>

namespace sansu {
namespace {

constexpr std::array<std::u16string_view, 10> kDigits{u"れい", u"いち", u"に", u"さん", u"よん",
                                                      u"ご",  u"ろく", u"なな", u"はち", u"きゅう"};

// The words of 1 to 9999.
void addBelowMyriad(std::vector<std::u16string>& words, int n, bool myriadFollows)
{
    // A zero place adds no word, and a 1 before ひゃく or じゅう is not said: 1350 gives せん, さん, びゃく, ご,
    // じゅう.
    const int thousands = n / 1000;
    const int hundreds = n / 100 % 10;
    const int tens = n / 10 % 10;
    const int ones = n % 10;
    if (thousands > 0) {
        // せん alone, but いっせん before まん (いっせんまん).
        if (thousands == 1)
            words.emplace_back(myriadFollows && n == 1000 ? u"いっ" : u"");
        else if (thousands == 3)
            words.emplace_back(u"さん");
        else if (thousands == 8)
            words.emplace_back(u"はっ");
        else
            words.emplace_back(kDigits[static_cast<std::size_t>(thousands)]);
        // A bare せん put in an empty word above; it is taken out again so that the list holds only
        // spoken words.
        if (words.back().empty())
            words.pop_back();
        words.emplace_back(thousands == 3 ? u"ぜん" : u"せん");
    }
    if (hundreds > 0) {
        if (hundreds == 3)
            words.emplace_back(u"さん");
        else if (hundreds == 6)
            words.emplace_back(u"ろっ");
        else if (hundreds == 8)
            words.emplace_back(u"はっ");
        else if (hundreds != 1)
            words.emplace_back(kDigits[static_cast<std::size_t>(hundreds)]);
        words.emplace_back(hundreds == 3 ? u"びゃく" : hundreds == 6 || hundreds == 8 ? u"ぴゃく" : u"ひゃく");
    }
    if (tens > 0) {
        if (tens != 1)
            words.emplace_back(kDigits[static_cast<std::size_t>(tens)]);
        words.emplace_back(u"じゅう");
    }
    if (ones > 0)
        words.emplace_back(kDigits[static_cast<std::size_t>(ones)]);
}

} // namespace

std::optional<NumberWords> ReadNumberWords(std::u16string_view shown)
{
    const std::u16string text = NarrowDigitsAndLetters(shown);
    NumberWords words;
    std::size_t i = 0;
    // Narrowing changes digits and letters only, so the full-width minus, and the full-width point
    // below, need their own test.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'－')) {
        words.negative = true;
        ++i;
    }
    std::u16string whole;
    std::u16string fraction;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'.' || c == u'．') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            (point ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // A point needs a digit after it but none before it: "5." is refused, while ".5" reads れいてんご.
    if (point && fraction.empty())
        return std::nullopt;
    // Leading zeros go before the length test, so that they do not count towards the 16 digits the
    // four groups can name.
    while (whole.size() > 1 && whole.front() == u'0')
        whole.erase(whole.begin());
    if (whole.size() > 16)
        return std::nullopt;
    // Groups of four digits: 兆, 億, 万 and the ones.
    static constexpr std::array<std::u16string_view, 4> kGroups{u"ちょう", u"おく", u"まん", u""};
    // Zeros in front fill the first group: 12345 becomes 0001 2345, two groups, so the index into
    // kGroups starts at 2 and the 1 gets まん, the 2345 nothing.
    const std::size_t padded = (whole.size() + 3) / 4 * 4;
    const std::u16string digits = std::u16string(padded - whole.size(), u'0') + whole;
    for (std::size_t g = 0; g < padded / 4; ++g) {
        int n = 0;
        for (std::size_t k = 0; k < 4; ++k)
            n = n * 10 + (digits[g * 4 + k] - u'0');
        // A group of zeros loses its group word too: 100000005 is いちおくご, without まん.
        if (n == 0)
            continue;
        const std::u16string_view group = kGroups[4 - padded / 4 + g];
        addBelowMyriad(words.whole, n, !group.empty());
        if (!group.empty())
            words.whole.emplace_back(group);
    }
    // No group gave a word, so the whole part is zero or was left out before the point.
    if (words.whole.empty())
        words.whole.emplace_back(kDigits[0]);
    for (char16_t c : fraction)
        words.fraction.emplace_back(kDigits[static_cast<std::size_t>(c - u'0')]);
    // The point is てん; the word before it runs into it as before a counter
    // of the た row (いってん, はってん, じゅってん).
    if (!words.fraction.empty()) {
        // For 1.5 the whole word becomes いっ; てん itself is not stored but added by JoinedWords.
        std::u16string& last = words.whole.back();
        if (last == u"いち" || last == u"はち")
            last = last.substr(0, 1) + u"っ";
        else if (last == u"じゅう")
            last = u"じゅっ";
    }
    return words;
}

std::u16string JoinedWords(const NumberWords& words)
{
    std::u16string said = words.negative ? u"マイナス" : u"";
    for (const std::u16string& w : words.whole)
        said += w;
    if (!words.fraction.empty()) {
        said += u"てん";
        for (const std::u16string& w : words.fraction)
            said += w;
    }
    return said;
}

std::u16string SpokenNumber(std::u16string_view shown)
{
    std::size_t b = 0;
    std::size_t e = shown.size();
    while (b < e && (shown[b] == u' ' || shown[b] == u'　'))
        ++b;
    while (e > b && (shown[e - 1] == u' ' || shown[e - 1] == u'　'))
        --e;
    const std::u16string text = NarrowDigitsAndLetters(shown.substr(b, e - b));
    const std::optional<NumberWords> words = ReadNumberWords(text);
    if (!words)
        return std::u16string(shown);
    // The digits are returned as typed, apart from blanks and width: ０７ stays 07, while 12000
    // becomes いちまんにせん.
    const bool plain = !text.empty() && text.size() <= 4
        && text.find_first_not_of(u"0123456789") == std::u16string::npos;
    return plain ? text : JoinedWords(*words);
}

} // namespace sansu
