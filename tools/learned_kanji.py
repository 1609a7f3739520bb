#!/usr/bin/env python3
"""Writes drill/reading/learned_kanji_list.cpp: the 1,026 kanji of grades 1 to 6
of the Japanese school curriculum, each under its grade, taken from KANJIDIC2
(Debian's kanjidic-xml, CC BY-SA 3.0, the Electronic Dictionary Research and
Development Group). The program draws ふりがな over every other kanji.

    tools/learned_kanji.py [KANJIDIC2.xml.gz] > drill/reading/learned_kanji_list.cpp
"""

import gzip
import re
import sys

source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/edict/kanjidic2.xml.gz"
with gzip.open(source, "rt", encoding="utf-8") as f:
    xml = f.read()
version = re.search(r"<database_version>([^<]*)</database_version>", xml).group(1)
by_grade = {g: [] for g in range(1, 7)}
for character in re.finditer(r"<character>.*?</character>", xml, re.S):
    literal = re.search(r"<literal>(.)</literal>", character.group(0)).group(1)
    grade = re.search(r"<grade>(\d+)</grade>", character.group(0))
    if grade and 1 <= int(grade.group(1)) <= 6:
        by_grade[int(grade.group(1))].append(literal)

print("// Written by tools/learned_kanji.py from KANJIDIC2 (database version %s;" % version)
print("// Debian's kanjidic-xml, CC BY-SA 3.0, the Electronic Dictionary Research and")
print("// Development Group): the kanji of each school grade, in code order.")
print('#include "reading/learned_kanji.h"')
print()
print("namespace sansu {")
print()
print("const std::array<std::u16string_view, 6> kLearnedKanji{")
for g in range(1, 7):
    chars = "".join(sorted(by_grade[g]))
    print("    // Grade %d: %d kanji." % (g, len(chars)))
    for i in range(0, len(chars), 40):
        print('    u"%s"' % chars[i:i + 40])
    print("    ,")
print("};")
print()
print("} // namespace sansu")
