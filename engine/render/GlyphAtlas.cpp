#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"
#include "engine/core/InsertAt.h"

namespace engine {

namespace {

constexpr int PADDING = 1;  // transparent texels around each glyph so bilinear taps never bleed
constexpr float MIN_RASTER_SIZE = 2.0f;

int SizeStepIndex(float pixelSize) {
    const float clamped = std::clamp(pixelSize, MIN_RASTER_SIZE, GlyphAtlas::MAX_RASTER_SIZE);
    // The small epsilon keeps sizes that sit exactly on a step from rounding up a whole step.
    return static_cast<int>(std::ceil(std::log(clamped) / std::log(GlyphAtlas::SIZE_STEP) - 1e-4f));
}

float SizeOfStep(int step) { return std::pow(GlyphAtlas::SIZE_STEP, static_cast<float>(step)); }

uint64_t Key(int font, int step, uint32_t codepoint) {
    return (static_cast<uint64_t>(font) << 44) | (static_cast<uint64_t>(step & 0xFFFFF) << 24) |
           (codepoint & 0xFFFFFFu);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(std::clamp(pageSize, 64, 4096)) {}

int GlyphAtlas::AddFont(std::shared_ptr<Font> font) {
    _fonts.push_back(std::move(font));
    return static_cast<int>(_fonts.size()) - 1;
}

const Font* GlyphAtlas::GetFont(int font) const {
    if (font < 0 || font >= static_cast<int>(_fonts.size())) return nullptr;
    return _fonts[static_cast<size_t>(font)].get();
}

float GlyphAtlas::RasterSize(float pixelSize) { return SizeOfStep(SizeStepIndex(pixelSize)); }

void GlyphAtlas::Clear() {
    _entries.clear();
    for (size_t i = 0; i < _pages.size(); ++i) {
        std::fill(_pages[i].texels.begin(), _pages[i].texels.end(), uint8_t{0});
        ++_pages[i].version;
        _pages[i].changedTop = 0;  // all of it
        _pages[i].changedBottom = _pages[i].height;
        _space[i] = PageSpace{};
    }
}

const GlyphAtlas::Entry* GlyphAtlas::Find(int font, uint32_t codepoint, int step, bool mayStartOver) {
    const uint64_t key = Key(font, step, codepoint);
    if (const auto it = At(key); it != _entries.end() && it->first == key) return &it->second;
    const Font* requested = GetFont(font);
    int useFont = font;
    int glyph = requested->GlyphIndex(codepoint);
    const Font* fallback = GetFont(_fallback);
    if (glyph == 0 && fallback != nullptr && fallback->IsLoaded()) {
        const int other = fallback->GlyphIndex(codepoint);
        if (other != 0) {
            useFont = _fallback;
            glyph = other;
        }
    }
    Entry entry;
    if (!Rasterize(useFont, glyph, SizeOfStep(step), entry)) {
        // Too large for any page: nothing to draw.
        if (static_cast<int>(_pages.size()) < MAX_PAGES || !mayStartOver) return nullptr;
        // Out of room: start over. Commands already emitted this frame may show stale texels
        // for one frame; the game uses few sizes, so this is rare.
        Clear();
        if (!Rasterize(useFont, glyph, SizeOfStep(step), entry)) return nullptr;
    }
    ++_rasterized;
    // Looked up again: rasterizing may have started the atlas over.
    const auto at = static_cast<size_t>(At(key) - _entries.begin());
    InsertAt(_entries, at, std::pair<uint64_t, Entry>{key, entry});
    return &_entries[at].second;
}

std::vector<std::pair<uint64_t, GlyphAtlas::Entry>>::iterator GlyphAtlas::At(uint64_t key) {
    return std::lower_bound(_entries.begin(), _entries.end(), key,
                            [](const std::pair<uint64_t, Entry>& e, uint64_t k) { return e.first < k; });
}

bool GlyphAtlas::Get(int font, uint32_t codepoint, float pixelSize, GlyphInfo& out) {
    const Font* requested = GetFont(font);
    if (requested == nullptr || !requested->IsLoaded() || !(pixelSize > 0.0f)) return false;
    const Entry* found = Find(font, codepoint, SizeStepIndex(pixelSize), true);
    if (found == nullptr) return false;
    const Entry& e = *found;
    const float k = pixelSize / e.rasterSize;
    out.font = e.font;
    out.glyph = e.glyph;
    out.page = e.page;
    out.u0 = e.u0;
    out.v0 = e.v0;
    out.u1 = e.u1;
    out.v1 = e.v1;
    out.offsetX = e.offsetX * k;
    out.offsetY = e.offsetY * k;
    out.width = e.width * k;
    out.height = e.height * k;
    out.advance = _fonts[static_cast<size_t>(e.font)]->GlyphAdvance(e.glyph, pixelSize);
    return true;
}

int GlyphAtlas::Warm(int font, std::string_view text, float minPixelSize, float maxPixelSize) {
    const Font* requested = GetFont(font);
    if (requested == nullptr || !requested->IsLoaded() || !(minPixelSize > 0.0f) || !(maxPixelSize > 0.0f)) return 0;
    const int first = SizeStepIndex(std::min(minPixelSize, maxPixelSize));
    const int last = SizeStepIndex(std::max(minPixelSize, maxPixelSize));
    const long long before = _rasterized;
    for (int step = first; step <= last; ++step) {
        for (size_t pos = 0; pos < text.size();) {
            const uint32_t cp = DecodeUtf8(text, pos);
            const uint64_t key = Key(font, step, cp);
            const auto at = At(key);
            const bool known = at != _entries.end() && at->first == key;
            // A glyph that does not fit is no reason to stop; full pages are.
            if (!known && Find(font, cp, step, false) == nullptr && static_cast<int>(_pages.size()) >= MAX_PAGES)
                return static_cast<int>(_rasterized - before);
        }
    }
    return static_cast<int>(_rasterized - before);
}

bool GlyphAtlas::Rasterize(int font, int glyph, float rasterSize, Entry& entry) {
    const Font& f = *_fonts[static_cast<size_t>(font)];
    const GlyphBox box = f.GlyphBitmapBox(glyph, rasterSize);
    entry.font = font;
    entry.glyph = glyph;
    entry.rasterSize = rasterSize;
    if (box.Width() <= 0 || box.Height() <= 0) return true;  // blank: advance only

    const int w = box.Width() + 2 * PADDING;
    const int h = box.Height() + 2 * PADDING;
    int page = 0, x = 0, y = 0;
    if (!Place(w, h, page, x, y)) return false;
    AlphaPage& p = _pages[static_cast<size_t>(page)];
    uint8_t* const origin = p.texels.data() + (y + PADDING) * p.width + (x + PADDING);
    f.RasterizeGlyph(glyph, rasterSize, origin, box.Width(), box.Height(), p.width);
    if (p.changedTop == p.changedBottom) p.changedTop = p.changedBottom = y;
    p.changedTop = std::min(p.changedTop, y);
    p.changedBottom = std::max(p.changedBottom, y + h);
    ++p.version;

    entry.page = static_cast<uint16_t>(page);
    entry.u0 = static_cast<uint16_t>(x);
    entry.v0 = static_cast<uint16_t>(y);
    entry.u1 = static_cast<uint16_t>(x + w);
    entry.v1 = static_cast<uint16_t>(y + h);
    entry.offsetX = static_cast<float>(box.x0 - PADDING);
    entry.offsetY = static_cast<float>(box.y0 - PADDING);
    entry.width = static_cast<float>(w);
    entry.height = static_cast<float>(h);
    return true;
}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w > _pageSize || h > _pageSize) return false;
    for (size_t i = 0; i < _space.size(); ++i) {
        if (PlaceOnPage(_space[i], w, h, x, y)) {
            page = static_cast<int>(i);
            return true;
        }
    }
    if (static_cast<int>(_pages.size()) >= MAX_PAGES) return false;
    AddPage();
    page = static_cast<int>(_pages.size()) - 1;
    return PlaceOnPage(_space.back(), w, h, x, y);
}

// Shelf packing: glyphs of one size share a shelf; a shelf takes glyphs up to its height but not
// much smaller ones, so mixed sizes do not waste whole rows.
bool GlyphAtlas::PlaceOnPage(PageSpace& space, int w, int h, int& x, int& y) const {
    for (Shelf& s : space.shelves) {
        if (h <= s.height && h * 10 >= s.height * 7 && s.x + w <= _pageSize) {
            x = s.x;
            y = s.y;
            s.x += w;
            return true;
        }
    }
    if (space.top + h > _pageSize) return false;
    space.shelves.push_back({space.top, h, w});
    x = 0;
    y = space.top;
    space.top += h;
    return true;
}

void GlyphAtlas::StartChangedRows() {
    for (AlphaPage& p : _pages) {
        p.changedSince = p.version;
        p.changedTop = p.changedBottom = 0;
    }
}

void GlyphAtlas::KeepSparePage() {
    if (static_cast<int>(_pages.size()) >= MAX_PAGES) return;
    if (_space.empty() || _space.back().top * 2 > _pageSize) AddPage();
}

void GlyphAtlas::AddPage() {
    AlphaPage p;
    p.width = _pageSize;
    p.height = _pageSize;
    p.texels.assign(static_cast<size_t>(_pageSize) * static_cast<size_t>(_pageSize), 0);
    p.version = 1;
    p.changedBottom = p.height;  // all of it is new
    _pages.push_back(std::move(p));
    _space.emplace_back();
}

}  // namespace engine
