#include "frame/line_breaks.h"

namespace sansu {
namespace {

bool IsHiragana(char16_t c) { return c >= 0x3041 && c <= 0x309F; }

bool OneOf(std::u16string_view marks, char16_t c) { return marks.find(c) != std::u16string_view::npos; }

// A phrase ends after these marks.
bool EndsPhrase(char16_t c) { return OneOf(u"、。，．,）)」』】！？!?：:；;／/", c); }

// A content word often begins after a particle or an inflection in hiragana.
bool BeginsWord(char16_t u)
{
    const bool kanji = (u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005;
    const bool katakana = (u >= 0x30A1 && u <= 0x30FA) || (u >= 0xFF66 && u <= 0xFF9D);
    const bool digit = (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19);
    const bool latin = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= 0xFF21 && u <= 0xFF5A);
    const bool opening = u == u'「' || u == u'（' || u == u'(' || u == u'『';
    return kanji || katakana || digit || latin || opening;
}

// Particles after which a new phrase often begins.
bool IsParticle(char16_t c) { return OneOf(u"のはがをにでともへや", c); }

// A particle standing alone after a blank ("レベル　を えらんで") belongs to
// the word before it, so a line never begins with it; を is never anything
// but a particle.
bool ParticleStandsAlone(std::u16string_view text, std::size_t i)
{
    const char16_t c = text[i];
    return c == u'を' || (IsParticle(c) && (i + 1 == text.size() || IsBlank(text[i + 1])));
}

bool IsEquals(char16_t c) { return c == u'=' || c == u'＝'; }

// A letter, its equals sign and its value ("Ｂ = 39") stay on one line: no
// break next to an equals sign, blanks or not.
bool NextToEquals(std::u16string_view text, std::size_t i)
{
    if (IsEquals(text[i]))
        return true;
    std::size_t k = i - 1;
    while (k > 0 && IsBlank(text[k]))
        --k;
    return IsEquals(text[k]);
}

} // namespace

bool MustNotStartLine(char16_t c) { return OneOf(u"、。，．,.）)」』】！？!?・：:；;ーっゃゅょぁぃぅぇぉッャュョァィゥェォ／/", c); }

bool PhraseBreakBefore(std::u16string_view text, std::size_t i, Boundary weakest)
{
    const char16_t before = text[i - 1];
    const char16_t here = text[i];
    if (IsBlank(here) || MustNotStartLine(here) || ParticleStandsAlone(text, i) || NextToEquals(text, i))
        return false;
    if (IsBlank(before) || EndsPhrase(before))
        return true;
    if (!IsHiragana(before) || !BeginsWord(here))
        return false;
    return weakest == Boundary::Word || (weakest == Boundary::Particle && IsParticle(before));
}

std::vector<std::u16string_view> Phrases(std::u16string_view paragraph, Boundary weakest)
{
    std::vector<std::u16string_view> phrases;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= paragraph.size(); ++i) {
        if (i < paragraph.size() && !PhraseBreakBefore(paragraph, i, weakest))
            continue;
        phrases.push_back(paragraph.substr(start, i - start));
        start = i;
    }
    return phrases;
}

} // namespace sansu
