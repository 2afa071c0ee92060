#!/usr/bin/env python3
"""Serves the web build as a real host would, on localhost.

Each text file goes out compressed as the browser accepts it (brotli, else gzip), compressed once
at start-up at the strongest settings; pictures go as they are. Every file has its exact type
(application/wasm for the code, so the browser compiles it as it arrives). A file whose name
carries its content's hash (app.3f9a1c0d.wasm) never changes under that name: it is kept a year.
Pictures are kept a day. Every other file is revalidated on each use (an ETag, answered 304
when unchanged), so a new build is seen at once. The site is read once, at start-up: start the
server again after a build.

Usage: serve.py SITE_DIR [PORT]   (default 8080; 0 picks a free port, printed on the first line)
"""
import gzip
import hashlib
import http.server
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from urllib.parse import unquote, urlsplit

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.webp': 'image/webp',
    '.ico': 'image/x-icon',
}
# Already compressed, or too small to gain: sent as they are.
COMPRESSED = {'.png', '.jpg', '.webp', '.ico'}
HASHED = re.compile(r'\.[0-9a-f]{8,}\.[A-Za-z0-9]+$')
IMMUTABLE = 'public, max-age=31536000, immutable'
REVALIDATE = 'no-cache'
# The icons are asked for by the browser's own loaders, which do not revalidate: a picture kept
# for a day is not fetched twice on a first visit.
PICTURE = 'public, max-age=86400'


def brotli(data):
    if not shutil.which('brotli'):
        return None
    return subprocess.run(['brotli', '-q', '11', '-c'], input=data, stdout=subprocess.PIPE, check=True).stdout


class Site:
    """Every file of the site with its encodings, read once."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.files = {}
        paths = []
        for folder, _, names in os.walk(self.root):
            for name in names:
                paths.append(os.path.join(folder, name))
        with ThreadPoolExecutor(max_workers=4) as pool:
            for url, entry in pool.map(self._load, paths):
                self.files[url] = entry

    def _load(self, path):
        with open(path, 'rb') as f:
            data = f.read()
        ext = os.path.splitext(path)[1].lower()
        entry = {'identity': data, 'type': TYPES.get(ext, 'application/octet-stream'),
                 'etag': '"' + hashlib.sha256(data).hexdigest()[:20] + '"',
                 'cache': IMMUTABLE if HASHED.search(os.path.basename(path)) else
                          PICTURE if ext in COMPRESSED else REVALIDATE}
        if ext not in COMPRESSED and len(data) > 256:
            entry['gzip'] = gzip.compress(data, 9, mtime=0)
            packed = brotli(data)
            if packed is not None:
                entry['br'] = packed
        url = '/' + os.path.relpath(path, self.root).replace(os.sep, '/')
        return url, entry


def accepted(header):
    """The encodings the request accepts, with a q of more than zero."""
    out = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = re.search(r'q=([0-9.]+)', params)
        if name and not (q and float(q.group(1)) == 0):
            out.add(name.strip().lower())
    return out


class Handler(http.server.SimpleHTTPRequestHandler):
    site = None

    def do_GET(self):
        self._answer(True)

    def do_HEAD(self):
        self._answer(False)

    def _answer(self, body):
        path = unquote(urlsplit(self.path).path)
        if path.endswith('/'):
            path += 'index.html'
        entry = self.site.files.get(path)
        if entry is None:
            self.send_error(404)
            return
        # The tag names the encoding too: a cache must not answer a gzip request with brotli.
        ways = accepted(self.headers.get('Accept-Encoding'))
        encoding = next((e for e in ('br', 'gzip') if e in ways and e in entry), 'identity')
        etag = entry['etag'] if encoding == 'identity' else entry['etag'][:-1] + '-' + encoding + '"'
        common = [('Cache-Control', entry['cache']), ('ETag', etag), ('Vary', 'Accept-Encoding')]
        if etag in [t.strip() for t in (self.headers.get('If-None-Match') or '').split(',')]:
            self.send_response(304)
            for name, value in common:
                self.send_header(name, value)
            self.end_headers()
            return
        data = entry[encoding]
        self.send_response(200)
        self.send_header('Content-Type', entry['type'])
        self.send_header('Content-Length', str(len(data)))
        if encoding != 'identity':
            self.send_header('Content-Encoding', encoding)
        for name, value in common:
            self.send_header(name, value)
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: serve.py SITE_DIR [PORT]')
    Handler.site = Site(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), Handler)
    print(f'Serving {Handler.site.root} on http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
