#!/usr/bin/env python3
"""Proposes the reading of a text the program shows, in the ruby marks the
program keeps beside its texts (drill/reading/ruby_text.h): each kanji word
followed by its reading in 《》, ｜ before a base that is not kanji alone.

    tools/propose_readings.py "図形－１の直方体の体積をもとめなさい。"
    tools/propose_readings.py < texts.txt     (one text a line)

It asks MeCab with the IPA dictionary (Debian: mecab, mecab-ipadic-utf8) for
the words of the text and their readings. A dictionary reads words as a
grown-up reads a newspaper, not as a sixth grader's textbook does, and knows
no sound changes of counters: every proposal is checked by a person before
it goes into the program, and the lines on standard error name what most
needs it (a number before a counter, letters, words the dictionary does not
know). Nothing in the build runs this.
"""

import re
import subprocess
import sys
import unicodedata


def is_kanji(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or 0xF900 <= o <= 0xFAFF or c in "々〆ヶヵ"


def full_width_letter_or_digit(c):
    return "０" <= c <= "９" or "Ａ" <= c <= "Ｚ" or "ａ" <= c <= "ｚ"


def hiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" and c not in "ヵヶ" else c for c in text)


# What the dictionary reads otherwise than a sixth grader's arithmetic does.
SCHOOL_WORDS = {
    "分母": "ぶんぼ",
    "分子": "ぶんし",
    "約分": "やくぶん",
    "通分": "つうぶん",
    "倍数": "ばいすう",
    "約数": "やくすう",
    "円周率": "えんしゅうりつ",
    "帯分数": "たいぶんすう",
    "仮分数": "かぶんすう",
    "応用": "おうよう",
}
# 算 after these words is ざん: たし算, ひき算, かけ算, わり算.
SAN_AFTER = ("たし", "ひき", "かけ", "わり", "足", "引", "掛", "割")
# Counters whose sound changes with the number before them.
CHANGING_COUNTERS = set("本匹杯分個回冊周点頭人日時円年月")


def morphemes(text):
    out = subprocess.run(["mecab"], input=text, capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line == "EOS" or "\t" not in line:
            continue
        surface, features = line.split("\t", 1)
        fields = features.split(",")
        reading = fields[7] if len(fields) > 7 and fields[7] != "*" else None
        # The dictionary writes 図 ヅ where a pupil writes ず: its pronunciation says which.
        if reading and len(fields) > 8 and len(fields[8]) == len(reading):
            reading = "".join(p if (r, p) in (("ヅ", "ズ"), ("ヂ", "ジ")) else r for r, p in zip(reading, fields[8]))
        yield surface, fields, reading


def mark_word(surface, reading, warn):
    """The marks for one word that holds kanji: each run of kanji with its reading."""
    if reading is None:
        warn("no reading known for %s" % surface)
        return surface
    said = hiragana(reading)
    runs = re.findall(r"[^\u3040-\u309f\u30a0-\u30ff]+|[\u3040-\u309f\u30a0-\u30ff]+", surface)
    pattern = "".join("(.+?)" if any(is_kanji(c) for c in r) else "(%s)" % re.escape(hiragana(r)) for r in runs)
    m = re.fullmatch(pattern, said)
    if not m:
        warn("%s read %s: the kanji and kana do not line up" % (surface, said))
        return "｜%s《%s》" % (surface, said)
    marked = ""
    for run, part in zip(runs, m.groups()):
        if any(is_kanji(c) for c in run):
            if all(is_kanji(c) for c in run):
                marked += "%s《%s》" % (run, part)
            else:
                marked += "｜%s《%s》" % (run, part)
        else:
            marked += run
    return marked


def propose(text):
    notes = []
    warn = notes.append
    out = ""
    at = 0
    previous = ("", [])
    for surface, fields, reading in morphemes(text):
        found = text.find(surface, at)
        if found < 0:
            warn("lost the place of %s" % surface)
            continue
        out += text[at:found]
        at = found + len(surface)
        if surface in SCHOOL_WORDS:
            reading = SCHOOL_WORDS[surface]
        if surface == "算" and previous[0].endswith(SAN_AFTER):
            reading = "ザン"
        if any(is_kanji(c) for c in surface):
            out += mark_word(surface, reading, warn)
        else:
            if any(full_width_letter_or_digit(c) for c in surface) and not surface.isdigit():
                warn("letters %s: give them a reading (a unit is read in katakana)" % surface)
            out += surface
        if fields[:3] == ["名詞", "接尾", "助数詞"] and previous[1][:2] == ["名詞", "数"] \
                and any(c in CHANGING_COUNTERS for c in surface):
            warn("%s%s: the number and the counter change each other's sound" % (previous[0], surface))
        previous = (surface, fields)
    out += text[at:]
    return out, notes


def main():
    texts = sys.argv[1:] or [line.rstrip("\n") for line in sys.stdin]
    for text in texts:
        marked, notes = propose(unicodedata.normalize("NFC", text))
        print(marked)
        for n in notes:
            print("  check:", n, file=sys.stderr)


if __name__ == "__main__":
    main()
