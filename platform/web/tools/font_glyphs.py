#!/usr/bin/env python3
"""Lists the code points the game can draw, one U+XXXX a line, for subsetting its fonts:
printable ASCII, every character of the content's text, every character of the game's string
literals, and every icon code point named in the code or the content (0xF57E, "iconCodepoint").
Usage: font_glyphs.py SOURCE_DIR OUT_FILE"""
import json
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
points = set(range(0x20, 0x7F)) | {0xFFFD}


def walk(value):
    if isinstance(value, str):
        points.update(ord(ch) for ch in value)
        if re.fullmatch(r'(?:U\+|0x)?[0-9A-Fa-f]{4,6}', value):
            points.add(int(re.sub(r'^(U\+|0x)', '', value), 16))
    elif isinstance(value, dict):
        for k, v in value.items():
            walk(k)
            walk(v)
    elif isinstance(value, list):
        for v in value:
            walk(v)


for path in sorted((root / 'content').rglob('*.json')):
    walk(json.loads(path.read_text(encoding='utf-8')))
for folder in ('game', 'engine', 'app'):
    for path in sorted((root / folder).rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        text = path.read_text(encoding='utf-8')
        for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
            points.update(ord(ch) for ch in literal if ord(ch) > 0x7E)
            points.update(int(h, 16) for h in re.findall(r'\\u([0-9A-Fa-f]{4})', literal))
        # Icon code points live in the private use areas.
        for h in re.findall(r'0x([0-9A-Fa-f]{4,6})\b', text):
            v = int(h, 16)
            if 0xE000 <= v <= 0xF8FF or 0xF0000 <= v <= 0x10FFFF:
                points.add(v)

pathlib.Path(sys.argv[2]).write_text(''.join(f'U+{p:04X}\n' for p in sorted(points)))
