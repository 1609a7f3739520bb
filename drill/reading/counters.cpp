#include "reading/counters.h"

#include "reading/number_reading.h"

#include <array>
#include <utility>

namespace sansu {
namespace {

// How a counter joins the number before it. The counters of the か, さ and
// た rows make the last word short (いち to いっ: いっこ, いっさつ, いってん);
// those of the は row also turn after it (いっぽん) and after さん, せん and
// まん (さんぼん); 分 turns after every ん (さんぷん, よんぷん). The others
// have words of their own for some numbers.
enum class Join {
    Plain,   // 枚, 度, 秒, 倍, and the units: いちまい, よんど
    KRow,    // 個, 回: いっこ, ろっこ, はっこ, じゅっこ, ひゃっこ
    SRow,    // 冊, 周: いっしゅう, はっしゅう, じゅっしゅう
    TRow,    // 点, 頭: いってん, はってん, じゅってん
    HRow,    // 本, 匹, 杯: いっぽん, さんぼん, ろっぽん
    Minutes, // 分: いっぷん, さんぷん, よんぷん
    People,  // 人: ひとり, ふたり, よにん
    Days,    // 日: いちにち, ふつか, みっか, ... とおか, はつか
    Hours,   // 時, 時間: よじ, しちじ, くじ
    Yen,     // 円, 年, 畳: よえん, よねん, よじょう
    Months,  // 月: しがつ, しちがつ, くがつ
};

struct Counter {
    std::u16string_view written;
    std::u16string_view reading;
    Join join = Join::Plain;
};

// Every counter the program's problems put after a number, each as it is
// written there (kanji, kana, and units in ASCII or full-width letters).
constexpr std::array kCounters{
    Counter{u"本", u"ほん", Join::HRow},
    Counter{u"匹", u"ひき", Join::HRow},
    Counter{u"杯", u"はい", Join::HRow},
    Counter{u"分", u"ふん", Join::Minutes},
    Counter{u"分間", u"ふんかん", Join::Minutes},
    // A fraction: 2分の1 is にぶんのいち, never minutes.
    Counter{u"分の", u"ぶんの", Join::Plain},
    Counter{u"個", u"こ", Join::KRow},
    Counter{u"回", u"かい", Join::KRow},
    Counter{u"ヶ月", u"かげつ", Join::KRow},
    Counter{u"か月", u"かげつ", Join::KRow},
    Counter{u"冊", u"さつ", Join::SRow},
    Counter{u"周", u"しゅう", Join::SRow},
    Counter{u"点", u"てん", Join::TRow},
    Counter{u"頭", u"とう", Join::TRow},
    Counter{u"人", u"にん", Join::People},
    Counter{u"にん", u"にん", Join::People},
    Counter{u"日", u"にち", Join::Days},
    Counter{u"時", u"じ", Join::Hours},
    Counter{u"時間", u"じかん", Join::Hours},
    Counter{u"円", u"えん", Join::Yen},
    Counter{u"万円", u"まんえん", Join::Plain},
    Counter{u"兆円", u"ちょうえん", Join::TRow},
    Counter{u"年", u"ねん", Join::Yen},
    Counter{u"年生", u"ねんせい", Join::Yen},
    Counter{u"月", u"がつ", Join::Months},
    Counter{u"枚", u"まい", Join::Plain},
    Counter{u"才", u"さい", Join::SRow},
    Counter{u"歳", u"さい", Join::SRow},
    Counter{u"試合", u"しあい", Join::SRow},
    // The old measures of the word problems: 尺 (しゃく), 間 (けん), 反 (たん), 石 (こく).
    Counter{u"尺", u"しゃく", Join::SRow},
    Counter{u"間", u"けん", Join::KRow},
    Counter{u"反", u"たん", Join::TRow},
    Counter{u"石", u"こく", Join::KRow},
    Counter{u"万石", u"まんごく", Join::Plain},
    Counter{u"合", u"ごう", Join::Plain},
    Counter{u"畳", u"じょう", Join::Yen},
    Counter{u"里", u"り", Join::Plain},
    Counter{u"海里", u"かいり", Join::KRow},
    Counter{u"度", u"ど", Join::Plain},
    Counter{u"秒", u"びょう", Join::Plain},
    Counter{u"倍", u"ばい", Join::Plain},
    Counter{u"m", u"メートル", Join::Plain},
    Counter{u"ｍ", u"メートル", Join::Plain},
    Counter{u"cm", u"センチメートル", Join::Plain},
    Counter{u"ｃｍ", u"センチメートル", Join::Plain},
    Counter{u"km", u"キロメートル", Join::Plain},
    Counter{u"Km", u"キロメートル", Join::Plain},
    Counter{u"ｋｍ", u"キロメートル", Join::Plain},
    Counter{u"Ｋｍ", u"キロメートル", Join::Plain},
    Counter{u"kg", u"キログラム", Join::Plain},
    Counter{u"Kg", u"キログラム", Join::Plain},
    Counter{u"ｋｇ", u"キログラム", Join::Plain},
    Counter{u"Ｋｇ", u"キログラム", Join::Plain},
    Counter{u"g", u"グラム", Join::Plain},
    Counter{u"ｇ", u"グラム", Join::Plain},
    Counter{u"L", u"リットル", Join::Plain},
    Counter{u"Ｌ", u"リットル", Join::Plain},
    Counter{u"dL", u"デシリットル", Join::Plain},
    Counter{u"mL", u"ミリリットル", Join::Plain},
    Counter{u"cc", u"シーシー", Join::Plain},
    Counter{u"%", u"パーセント", Join::Plain},
    Counter{u"％", u"パーセント", Join::Plain},
};

bool isBlank(char16_t c) { return c == u' ' || c == u'　'; }

// The short form of a last word before a counter that makes it short.
std::u16string_view shortened(std::u16string_view last, Join join)
{
    const bool all = join == Join::KRow || join == Join::SRow || join == Join::TRow || join == Join::HRow
        || join == Join::Minutes;
    const bool kh = join == Join::KRow || join == Join::HRow || join == Join::Minutes;
    if (all && last == u"いち")
        return u"いっ";
    if (all && last == u"はち")
        return u"はっ";
    if (all && last == u"じゅう")
        return u"じゅっ";
    if (kh && last == u"ろく")
        return u"ろっ";
    if (kh && last == u"ひゃく")
        return u"ひゃっ";
    if (kh && last == u"びゃく")
        return u"びゃっ";
    if (kh && last == u"ぴゃく")
        return u"ぴゃっ";
    return last;
}

// は to ば (`step` 1) or ぱ (2), and so on along the row.
std::u16string turned(std::u16string_view reading, int step)
{
    std::u16string out(reading);
    if (!out.empty() && out[0] >= u'は' && out[0] <= u'ほ' && (out[0] - u'は') % 3 == 0)
        out[0] = static_cast<char16_t>(out[0] + step);
    return out;
}

// Days are counted with words of their own up to ten, at 20, and in every
// number ending in 4 (じゅうよっか).
std::u16string days(const NumberWords& words)
{
    static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 11> kOwnWords{{
        {u"いち", u"いちにち"},
        {u"に", u"ふつか"},
        {u"さん", u"みっか"},
        {u"よん", u"よっか"},
        {u"ご", u"いつか"},
        {u"ろく", u"むいか"},
        {u"なな", u"なのか"},
        {u"はち", u"ようか"},
        {u"きゅう", u"ここのか"},
        {u"じゅう", u"とおか"},
        {u"にじゅう", u"はつか"},
    }};
    const std::u16string joined = JoinedWords(words);
    for (const auto& [number, said] : kOwnWords)
        if (joined == number)
            return std::u16string(said);
    if (words.whole.back() == u"よん")
        return joined.substr(0, joined.size() - 2) + u"よっか";
    return joined + u"にち";
}

} // namespace

std::u16string DayOfMonthReading(int day)
{
    // Only the first is said otherwise as a date than as a count of days.
    if (day == 1)
        return u"ついたち";
    const std::string digits = std::to_string(day);
    return CountedReading(std::u16string(digits.begin(), digits.end()), u"日").value_or(u"");
}

std::u16string DateReading(int month, int day)
{
    const std::string digits = std::to_string(month);
    return CountedReading(std::u16string(digits.begin(), digits.end()), u"月").value_or(u"") + u' '
        + DayOfMonthReading(day);
}

std::optional<CounterAt> CounterAtStart(std::u16string_view text)
{
    std::size_t blanks = 0;
    while (blanks < text.size() && isBlank(text[blanks]))
        ++blanks;
    const std::u16string_view rest = text.substr(blanks);
    const Counter* best = nullptr;
    for (const Counter& c : kCounters)
        if (rest.substr(0, c.written.size()) == c.written && (!best || c.written.size() > best->written.size()))
            best = &c;
    if (!best)
        return std::nullopt;
    // A unit in Latin letters is one only when no letter follows it ("m" of "m ," but not of "max").
    const std::u16string_view after = rest.substr(best->written.size());
    const auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (letter(best->written.back()) && !after.empty() && letter(after.front()))
        return std::nullopt;
    return CounterAt{.length = blanks + best->written.size(), .name = best->written};
}

std::optional<std::u16string> CountedReading(std::u16string_view number, std::u16string_view counter)
{
    const Counter* c = nullptr;
    for (const Counter& k : kCounters)
        if (k.written == counter)
            c = &k;
    std::optional<NumberWords> words = ReadNumberWords(number);
    if (!c || !words)
        return std::nullopt;
    if (words->negative || !words->fraction.empty())
        return JoinedWords(*words) + std::u16string(c->reading);
    std::u16string& last = words->whole.back();
    const std::u16string joined = JoinedWords(*words);
    switch (c->join) {
    case Join::People:
        if (joined == u"いち")
            return u"ひとり";
        if (joined == u"に")
            return u"ふたり";
        if (last == u"よん")
            last = u"よ";
        return JoinedWords(*words) + u"にん";
    case Join::Days: return days(*words);
    case Join::Hours:
    case Join::Months:
        if (last == u"よん")
            last = c->join == Join::Months ? u"し" : u"よ";
        else if (last == u"なな")
            last = u"しち";
        else if (last == u"きゅう")
            last = u"く";
        return JoinedWords(*words) + std::u16string(c->reading);
    case Join::Yen:
        if (last == u"よん")
            last = u"よ";
        return JoinedWords(*words) + std::u16string(c->reading);
    case Join::Plain: return joined + std::u16string(c->reading);
    case Join::KRow:
    case Join::SRow:
    case Join::TRow:
    case Join::HRow:
    case Join::Minutes: break;
    }
    last = std::u16string(shortened(last, c->join));
    std::u16string reading(c->reading);
    if (c->join == Join::HRow || c->join == Join::Minutes) {
        const bool small = last.back() == u'っ';
        const bool nasal = last.back() == u'ん';
        const bool voiced = last == u"さん" || last == u"せん" || last == u"ぜん" || last == u"まん";
        if (small || (c->join == Join::Minutes && nasal))
            reading = turned(reading, 2);
        else if (voiced)
            reading = turned(reading, 1);
    }
    return JoinedWords(*words) + reading;
}

} // namespace sansu
