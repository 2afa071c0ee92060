#!/usr/bin/env python3
"""Shrinks the built page in place, as a host would serve it: its style without comments or
spare spaces, its script through terser, no spaces between tags. Usage: minify_page.py PAGE NODE TERSER"""
import re, subprocess, sys

page_path, node, terser = sys.argv[1:4]
page = open(page_path, encoding='utf-8').read()

def script(m):
    out = subprocess.run([node, terser, '--compress', 'passes=2', '--mangle'], input=m.group(2),
                         capture_output=True, text=True, check=True).stdout.strip()
    return m.group(1) + out + m.group(3)

def style(m):
    css = re.sub(r'/\*.*?\*/', '', m.group(2), flags=re.S)
    css = re.sub(r'\s+', ' ', css)
    css = re.sub(r'\s*([{};:,>])\s*', r'\1', css).replace(';}', '}')
    return m.group(1) + css.strip() + m.group(3)

page = re.sub(r'(<script>)(.*?)(</script>)', script, page, flags=re.S)
page = re.sub(r'(<style>)(.*?)(</style>)', style, page, flags=re.S)
page = re.sub(r'>\s+<', '><', page)
open(page_path, 'w', encoding='utf-8').write(page.strip() + '\n')
