#!/usr/bin/env python3
"""Lists the code points the game can draw, one U+XXXX a line, for subsetting its fonts:
printable ASCII, every character of the content's text, every character of the game's string
literals, and every icon code point named in the code or the content (0xF57E, "iconCodepoint").
A second list holds what is drawn with the fallback font on purpose: the symbols in literals on
lines that name FONT_FALLBACK, and the text of content that picks the "fallback" font.
Usage: font_glyphs.py SOURCE_DIR OUT_FILE FALLBACK_OUT_FILE"""
import json
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
points = set(range(0x20, 0x7F)) | {0xFFFD}  # U+FFFD: what a damaged UTF-8 byte reads as
fallback = set()

ESCAPE = re.compile(r'\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|[0-7]{1,3}|.)')
SIMPLE = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0'}


def decoded(literal):
    """A C++ literal's characters, its escapes read as the compiler does: "\\xE2\\x80\\xA6" is one
    character, U+2026. Bytes that are no UTF-8 are left out: they are never drawn as text."""
    out = bytearray()
    pos = 0
    for m in ESCAPE.finditer(literal):
        out += literal[pos:m.start()].encode('utf-8')
        e = m.group(1)
        if e[0] == 'x':
            out.append(int(e[1:], 16) & 0xFF)
        elif e[0] in 'uU':
            out += chr(int(e[1:], 16)).encode('utf-8', 'surrogatepass')
        elif e[0].isdigit() and e != '0':
            out.append(int(e, 8) & 0xFF)
        else:
            out += SIMPLE.get(e, e).encode('utf-8')
        pos = m.end()
    out += literal[pos:].encode('utf-8')
    return out.decode('utf-8', 'ignore')


def walk(value, key, into):
    if isinstance(value, str):
        into.update(ord(ch) for ch in value)
        # Only a code point field is read as hex: a word such as "face" is text.
        if key.lower().endswith('codepoint') and re.fullmatch(r'(?:U\+|0x)?[0-9A-Fa-f]{4,6}', value):
            into.add(int(re.sub(r'^(U\+|0x)', '', value), 16))
    elif isinstance(value, dict):
        for k, v in value.items():
            into.update(ord(ch) for ch in k)
            walk(v, k, into)
    elif isinstance(value, list):
        for v in value:
            walk(v, key, into)


for path in sorted((root / 'content').rglob('*.json')):
    data = json.loads(path.read_text(encoding='utf-8'))
    walk(data, '', points)
    if isinstance(data, dict) and data.get('font') == 'fallback':
        walk(data, '', fallback)
for folder in ('game', 'engine', 'app'):
    for path in sorted((root / folder).rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        text = path.read_text(encoding='utf-8')
        for line in text.splitlines():
            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', line):
                chars = {ord(ch) for ch in decoded(literal)}
                points.update(p for p in chars if p > 0x7E)
                # Past ASCII only: the other literals on such a line name objects, not text.
                if 'FONT_FALLBACK' in line:
                    fallback.update(p for p in chars if p > 0x7E)
        # Icon code points live in the private use area of the icon font, in the first plane.
        for h in re.findall(r'0x([0-9A-Fa-f]{4})\b', text):
            v = int(h, 16)
            if 0xE000 <= v <= 0xF8FF:
                points.add(v)

points.update(fallback)
pathlib.Path(sys.argv[2]).write_text(''.join(f'U+{p:04X}\n' for p in sorted(points)))
pathlib.Path(sys.argv[3]).write_text(''.join(f'U+{p:04X}\n' for p in sorted(fallback)))
