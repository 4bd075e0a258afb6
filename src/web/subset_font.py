#!/usr/bin/python3
"""Cuts a font down to the characters Kalto's window can show, renamed.

    subset_font.py SOURCE TARGET FAMILY STYLE

The window shows Latin text, digits and the marks of amounts; a character
the user brings that the font lacks falls back to the browser's own. The
result is WOFF2, with its hinting and kerning, its copyright and licence
names kept, and its family and full names changed to FAMILY: a modified
font under the SIL Open Font Licence may not keep a Reserved Font Name.
Its timestamps stay those of SOURCE, so that two builds give the same bytes.
"""
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100),
              0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x20AC, 0x2212]
NAMES = {1: "{family}", 3: "{family} {style}", 4: "{family} {style}", 6: "{postscript}-{style}",
         16: "{family}", 17: "{style}"}


def main(source, target, family, style):
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # no word on the tables it drops
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 16, 17]
    options.name_languages = [0x409]
    options.layout_features = ["kern"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    # The line box of the desktop's text: the font's Windows ascent and
    # descent, which Qt and Windows lay text out by, in place of its
    # typographic ones (which Tahoma asks browsers to use, a line 1 to 2 px
    # higher in the window's labels).
    os2, hhea = font["OS/2"], font["hhea"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = os2.usWinAscent, -os2.usWinDescent, 0
    hhea.ascent, hhea.descent, hhea.lineGap = os2.usWinAscent, -os2.usWinDescent, 0
    values = {"family": family, "style": style, "postscript": family.replace(" ", "")}
    for record in font["name"].names:
        if record.nameID in NAMES:
            record.string = NAMES[record.nameID].format(**values)
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
