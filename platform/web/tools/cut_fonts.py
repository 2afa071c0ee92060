#!/usr/bin/env python3
"""Cuts the web build's three fonts to what each must draw, and fails when a listed character
would be drawn by none of them. The game face and the icons take the whole list (each keeps what
it has); the fallback takes only what the game face lacks, plus what the game draws with it on
purpose.
Usage: cut_fonts.py GLYPHS FALLBACK_GLYPHS OUT_DIR GAME_FONT ICONS_FONT FALLBACK_FONT"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


UNREAD_TABLES = ('name', 'post', 'OS/2', 'gasp')


def read_points(path):
    return {int(line.strip()[2:], 16) for line in pathlib.Path(path).read_text().splitlines() if line.strip()}


def cut(source, points, target):
    options = subset.Options()
    options.layout_features = ['kern']
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = [1, 2]
    options.drop_tables += ['DSIG', 'GDEF', 'GSUB']
    # The source's own date, not today's: the same sources make the same data file.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    # The game's rasterizer reads only the outlines, metrics, cmap and kerning: names, the OS/2
    # metrics and the size hints are bytes no player is served by. One Unicode cmap is enough.
    for table in UNREAD_TABLES:
        if table in font:
            del font[table]
    if 'GPOS' in font and not font['GPOS'].table.LookupList.Lookup:
        del font['GPOS']
    font['cmap'].tables = [t for t in font['cmap'].tables if (t.platformID, t.platEncID) == (3, 1)]
    font.save(target)
    return set(font.getBestCmap())


def main(glyphs, own, out_dir, game_font, icons_font, fallback_font):
    wanted = read_points(glyphs)
    on_purpose = read_points(own)
    out = pathlib.Path(out_dir)
    game = cut(game_font, wanted, out / 'game.ttf')
    icons = cut(icons_font, wanted, out / 'icons.ttf')
    fallback = cut(fallback_font, (wanted - game) | on_purpose, out / 'fallback.ttf')
    problems = []
    if missing := sorted(wanted - game - icons - fallback):
        problems.append('in no font: ' + ' '.join(f'U+{p:04X}' for p in missing))
    if missing := sorted(on_purpose - fallback):
        problems.append('drawn with the fallback font but not in it: ' + ' '.join(f'U+{p:04X}' for p in missing))
    for problem in problems:
        print(f'cut_fonts.py: {problem}', file=sys.stderr)
    if problems:
        # No font left behind to look built.
        for role in ('game', 'icons', 'fallback'):
            (out / f'{role}.ttf').unlink()
        return 1
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
