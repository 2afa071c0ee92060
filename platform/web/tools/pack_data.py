#!/usr/bin/env python3
"""Packs folders into one data file for the browser build, with its index as a script.

Usage: pack_data.py OUT.data OUT_INDEX.js SOURCE@/TARGET [...]

Every file under SOURCE goes into OUT.data (one after another, by path) as TARGET/...; the index,
loaded with the game's script, lists each file's path and its place in the data file."""
import json
import os
import sys


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out_data, out_index, pairs = argv[1], argv[2], argv[3:]
    files = []
    for pair in pairs:
        source, _, target = pair.partition('@')
        if not target.startswith('/'):
            sys.exit(f'pack_data.py: {pair}: the target must be an absolute path')
        for folder, dirs, names in os.walk(source):
            dirs.sort()
            for name in sorted(names):
                path = os.path.join(folder, name)
                files.append((target.rstrip('/') + '/' + os.path.relpath(path, source).replace(os.sep, '/'), path))
    files.sort()
    index, offset = [], 0
    with open(out_data + '.tmp', 'wb') as data:
        for target, path in files:
            with open(path, 'rb') as f:
                body = f.read()
            data.write(body)
            index.append([target, offset, offset + len(body)])
            offset += len(body)
    os.replace(out_data + '.tmp', out_data)
    with open(out_index + '.tmp', 'w', encoding='utf-8') as js:
        js.write('// Made by pack_data.py: each file of app.data, [path, start, end].\n')
        js.write('var WG_DATA_FILES = ' + json.dumps(index, separators=(',', ':')) + ';\n')
    os.replace(out_index + '.tmp', out_index)


if __name__ == '__main__':
    main(sys.argv)
