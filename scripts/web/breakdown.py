#!/usr/bin/env python3
"""Splits the web build's wasm code by part of the game, from a copy linked with function names.
Usage: breakdown.py APP_WASM (see scripts/web/breakdown)."""
import sys, re, gzip, collections
def leb(b, i):
    r = s = 0
    while True:
        x = b[i]; i += 1; r |= (x & 0x7f) << s; s += 7
        if x < 0x80: return r, i
data = open(sys.argv[1], 'rb').read()
i = 8; nimports = 0; bodies = []; names = {}; datasec = b''
while i < len(data):
    sid = data[i]; i += 1; size, i = leb(data, i); end = i + size
    if sid == 2:
        n, j = leb(data, i)
        for _ in range(n):
            l, j = leb(data, j); j += l; l, j = leb(data, j); j += l
            kind = data[j]; j += 1
            if kind == 0: _, j = leb(data, j); nimports += 1
            elif kind == 1: j += 1; f, j = leb(data, j); _, j = leb(data, j)
            elif kind == 2:
                f, j = leb(data, j); _, j = leb(data, j)
                if f & 1: _, j = leb(data, j)
            elif kind == 3: j += 2
            elif kind == 4: j += 1; _, j = leb(data, j)
    if sid == 10:
        n, j = leb(data, i)
        for k in range(n):
            l, j2 = leb(data, j); bodies.append(data[j2:j2 + l]); j = j2 + l
    if sid == 11: datasec = data[i:end]
    if sid == 0:
        l, j = leb(data, i); nm = data[j:j + l].decode(); j += l
        if nm == 'name':
            while j < end:
                st = data[j]; j += 1; ss, j = leb(data, j); se = j + ss
                if st == 1:
                    n, j = leb(data, j)
                    for _ in range(n):
                        idx, j = leb(data, j); l, j = leb(data, j); names[idx] = data[j:j + l].decode('utf8', 'replace'); j += l
                j = se
    i = end
rules = [
 ('JSON reader (lexer, reader, engine::Json)', r'^([a-z ]+ )?rapidjson|^engine::Json::|^engine::operator==\(engine::Json|^engine::detail::|DocumentBuilder|^engine::Assets::Parse|Json::DropRepeatedKeys|^engine::ReadJson|^engine::\(anonymous namespace\)::Reader::'),
 ('nlohmann-json (the general JSON library)', r'nlohmann'),
 ('iostreams and locales', r'std::__2::(basic_(i|o)?(string)?stream|basic_ios|basic_streambuf|basic_filebuf|locale|ctype|num_(get|put)|codecvt|ios_base|__stdoutbuf|__stdinbuf|numpunct|moneypunct|money_|time_(get|put)|messages|collate)|std::__2::__num_|__cxx_global_var_init'),
 ('content readers (game records from JSON)', r'ReadRecords|::Read\(|ContentReader|Read[A-Z][a-zA-Z]*\(|CheckCategory|ContentFile|engine::Json const'),
 ('glyphs and fonts (stb_truetype, atlas)', r'stbtt|GlyphAtlas|engine::Font|FontSet'),
 ('long-double printf (%f, soft 128-bit floats)', r'^fmt_fp|^__(add|sub|mul|div|extend|trunc|fix|fixuns|float|floatun|eq|ne|lt|le|gt|ge|unord|cmp)[a-z]*tf[0-9]|^__(ashl|lshr|ashr)ti3|^frexpl|^__signbitl|^__fpclassifyl|^scalbnl|^fmodl|^copysignl'),
 ('C library (printf, math, malloc)', r'^(printf|fmt_fp|__|vf?s?n?printf|pop_arg|strto|scalbn|fmod|frexp|emmalloc|claim_more|attempt_allocate|free$|malloc$|realloc|memchr|strlen|strcmp|getenv|strerror|sinf|cosf|atanf|atan2|acos|logf|log2f|pow|expm1f|hypot|lround|roundf|wctomb|out$|pad$|getint|sn_write|fstatat|open$|memmove|memset|memcpy)'),
 ('C++ demangler', r'__cxa_demangle|itanium_demangle'),
 ('std::filesystem', r'filesystem'),
 ('C++ runtime (exceptions, RTTI)', r'__cxa|__cxxabiv1|_Unwind|__gxx|type_info|std::terminate'),
 ('development tools left (command line, bot)', r'ParseCommandLine|UsageText|AutoPlayer|MenuDriver|ExportedBot|wg_bot|wg_prefs_dump'),
 ('web platform (WebGL, input, audio, loop)', r'^platform::|wg_audio|wg_frame|wg_page'),
 ('stand-in ads', r'AppLovin|StandInAdNetwork|AdsManager|PlatformAds|AdCard|Unity'),
 ('menus', r'MainMenu|CategoriesPanel|CategoryTile|DailyReward|BuyCategory|RatingButton|PopUpPanel|ShowHidable|Panel'),
 ('play (level, field, tiles, panel, effects)', r'LevelManager|TilesGenerator|Tile|GamePlayPanel|Coin|ScreenEdgeProgressBar|CameraShake|InputController|TouchInput|FieldRig|MainScene|ResultPanels|Game::UIManager|LetterTile|Burst'),
 ('engine (scenes, UI, routines, render, storage)', r'engine::'),
 ('game (other)', r'game::|MyGame::|Game::'),
 ('libc++ (strings, containers)', r'std::'),
]
cat_bytes = collections.defaultdict(bytearray)
for k, body in enumerate(bodies):
    name = names.get(k + nimports, '?')
    for cat, rx in rules:
        if re.search(rx, name): break
    else: cat = 'other (main, merged, glue)'
    cat_bytes[cat] += body
total_raw = sum(len(b) for b in bodies)
wasm = len(data); wasm_gz = len(gzip.compress(data, 9))
print(f'with names: app.wasm {wasm/1024:.1f} KB raw; code section {total_raw/1024:.1f} KB, data {len(datasec)/1024:.1f} KB')
gz = {c: len(gzip.compress(bytes(b), 9)) for c, b in cat_bytes.items()}
sgz = sum(gz.values())
print(f"{'part':52s} {'raw KB':>7s} {'share':>6s} {'gzip KB*':>8s}")
for c, b in sorted(cat_bytes.items(), key=lambda x: -len(x[1])):
    print(f'{c:52s} {len(b)/1024:7.1f} {100*len(b)/total_raw:5.1f}% {gz[c]/1024:8.1f}')
print(f"{'data (strings, tables, type names)':52s} {len(datasec)/1024:7.1f} {'':6s} {len(gzip.compress(datasec,9))/1024:8.1f}")
print('* each part compressed on its own; together they compress a little better')
