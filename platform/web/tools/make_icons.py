#!/usr/bin/env python3
"""Draws the home-screen icons: three letter tiles in the game's colours on its dark ground.
Usage: make_icons.py OUT_DIR. Writes icon-192.png, icon-512.png and icon-maskable-512.png, whose
tiles stand within the circle of 40 % of its width that every mask keeps (no libraries needed)."""
import struct
import sys
import zlib

GROUND = (0x14, 0x17, 0x24)
# (centre x, centre y, half size, colour), in units of the icon's width.
TILES = [(0.30, 0.62, 0.15, (0xF4, 0x7B, 0x3C)), (0.50, 0.38, 0.15, (0x8B, 0x5C, 0xF6)),
         (0.70, 0.62, 0.15, (0x22, 0xB5, 0x7E))]
RADIUS = 0.045
SAMPLES = 3  # per axis, for smooth edges


def inside_tile(x, y, cx, cy, h):
    dx, dy = max(abs(x - cx) - (h - RADIUS), 0), max(abs(y - cy) - (h - RADIUS), 0)
    return abs(x - cx) <= h and abs(y - cy) <= h and dx * dx + dy * dy <= RADIUS * RADIUS


def pixel(size, px, py, scale=1.0):
    acc = [0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = 0.5 + ((px + (sx + 0.5) / SAMPLES) / size - 0.5) / scale
            y = 0.5 + ((py + (sy + 0.5) / SAMPLES) / size - 0.5) / scale
            colour = GROUND
            for cx, cy, h, c in TILES:
                if inside_tile(x, y, cx, cy, h):
                    # A lighter band near the tile's top, as the game's tiles have.
                    colour = tuple(min(255, v + 40) for v in c) if y < cy - h * 0.62 else c
            for i in range(3):
                acc[i] += colour[i]
    n = SAMPLES * SAMPLES
    return bytes(int(v / n + 0.5) for v in acc)


def png(size, scale=1.0):
    pixels = [[pixel(size, x, y, scale) for x in range(size)] for y in range(size)]
    # A few flat colours and their smoothed edges: as a palette the same pixels take a third less.
    colours = sorted({p for row in pixels for p in row})
    if len(colours) <= 256:
        index = {c: bytes([i]) for i, c in enumerate(colours)}
        header, palette = struct.pack('>IIBBBBB', size, size, 8, 3, 0, 0, 0), b''.join(colours)
        rows = b''.join(b'\0' + b''.join(index[p] for p in row) for row in pixels)
    else:
        header, palette = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0), b''
        rows = b''.join(b'\0' + b''.join(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + (chunk(b'PLTE', palette) if palette else b'') +
            chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    for size in (192, 512):
        with open(f'{sys.argv[1]}/icon-{size}.png', 'wb') as f:
            f.write(png(size))
    with open(f'{sys.argv[1]}/icon-maskable-512.png', 'wb') as f:
        f.write(png(512, 0.8))
