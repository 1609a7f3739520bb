#!/usr/bin/env python3
"""Makes the program's own small copies of the three faces it draws in.

Each copy holds only the characters the program's texts are written with
(every character of the sources in SOURCE_DIR, with ASCII, Latin-1, the kana
and the full-width forms), so that the windows map a few hundred kilobytes
of font rather than megabytes of the faces installed on the machine.
Outlines, hinting, metrics and layout tables are the installed face's own;
the names are the program's, as the faces' licences ask of a changed copy. A
character a copy lacks is drawn from the installed faces. The characters are
listed in OUTDIR/characters.txt, for the tests.

    make_fonts.py OUTDIR SOURCE_DIR...   (run from the source tree)

Fails, naming it, when one of the faces is not installed.
"""
import pathlib
import subprocess
import sys

from fontTools import subset

# (file written, family, the installed face it is made from)
FACES = [
    ("sansu-gothic.ttf", "Sansu Gothic", "IPAPGothic:style=Regular"),
    ("sansu-mincho.ttf", "Sansu Mincho", "IPAPMincho:style=Regular"),
    ("sansu-serif-bold.otf", "Sansu Serif", "Noto Serif CJK JP:style=Bold"),
]
SOURCE_SUFFIXES = {".cpp", ".h", ".in"}
# FreeType's auto-hinter, which draws the faces at the desktop's slight
# hinting, measures a face's CJK heights and stems on these characters (its
# blue-zone strings and standard characters for Han and kana). A copy
# without them would be hinted from other measures and drawn a pixel apart
# from the face it was made from.
HINTER_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人以個大有主些因它想意生當看着者自著裡过还进進過道還"
    "田囗"
)


def characters(source_dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # Latin-1 too: with it, fontconfig counts a copy as a face for English
    # (as the installed faces are), and the toolkit shares one font engine a
    # size among the scripts of a text rather than loading one for each.
    chars |= {chr(c) for c in range(0xA0, 0x100)}
    chars |= {chr(c) for c in range(0x3040, 0x3100)}  # hiragana, katakana
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width forms
    chars.add("\u3000")
    chars |= set(HINTER_CHARACTERS)
    for folder in source_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x80}
    return "".join(sorted(chars))


def installed(pattern):
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family[0]}\n", pattern],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    return out[0], int(out[1]), out[2]


def rename(font, family, style):
    names = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = full.replace(" ", "-") if style != "Regular" else family.replace(" ", "")
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, family), (2, style), (3, f"sansu:{postscript}"), (4, full), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key in ("FullName", "FamilyName"):
            if hasattr(top, key):
                setattr(top, key, full if key == "FullName" else family)


def main():
    out_dir = pathlib.Path(sys.argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    for file_name, family, pattern in FACES:
        path, index, found = installed(pattern)
        if found != pattern.split(":")[0]:
            sys.exit(f"{pattern.split(':')[0]} is not installed (fontconfig offers {found})")
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.prune_unicode_ranges = False
        options.font_number = index
        font = subset.load_font(path, options)
        font.recalcTimestamp = False  # the same copy from the same face, build after build
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename(font, family, pattern.split("=")[1])
        subset.save_font(font, str(out_dir / file_name), options)
    (out_dir / "characters.txt").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
