// Caches glyph coverage bitmaps on 8-bit atlas pages that glyph draw commands sample.
// Glyphs are rasterized at quantized sizes (steps of 5%) and drawn scaled down by at most that
// much, so text stays crisp at every size, including while a label's size animates. When the
// page budget runs out the atlas starts over. Warm rasterizes ahead what a scene will draw, so
// that play itself rasterizes nothing. Does not lay out text (TextLayout does).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace engine {

// Where a glyph lives and how to place it, scaled to the requested pixel size.
struct GlyphInfo {
    int font = -1;        // the font that drew it: the requested one or the fallback
    int glyph = 0;        // glyph index in that font
    uint16_t page = 0;    // atlas page
    uint16_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texel rectangle, a transparent border included
    float offsetX = 0, offsetY = 0;  // from the pen on the baseline to the quad's top-left, y down
    float width = 0, height = 0;     // quad size in pixels; zero for blank glyphs such as space
    float advance = 0;               // pen advance in pixels
};

class GlyphAtlas {
public:
    static constexpr int DEFAULT_PAGE_SIZE = 1024;
    static constexpr int MAX_PAGES = 8;
    static constexpr float SIZE_STEP = 1.05f;
    static constexpr float MAX_RASTER_SIZE = 512.0f;  // larger text is drawn scaled up

    explicit GlyphAtlas(int pageSize = DEFAULT_PAGE_SIZE);

    // Returns the font's id for Get. The font must be loaded.
    int AddFont(std::shared_ptr<Font> font);
    // Glyphs missing from a font are taken from this one (-1: none, the font's own box is drawn).
    void SetFallbackFont(int font) { _fallback = font; }
    const Font* GetFont(int font) const;
    int FontCount() const { return static_cast<int>(_fonts.size()); }

    // Finds or rasterizes a glyph. False only for an unknown font id or a non-positive size.
    bool Get(int font, uint32_t codepoint, float pixelSize, GlyphInfo& out);

    // Rasterizes the characters of UTF-8 `text` at every size step from `minPixelSize` to
    // `maxPixelSize` (either order), so that Get rasterizes nothing anywhere in that range.
    // Never starts the atlas over: it stops when the pages are full. Returns how many glyphs it
    // rasterized; the ones already there cost nothing.
    int Warm(int font, std::string_view text, float minPixelSize, float maxPixelSize);
    // Adds an empty page now if the last one is more than half full (and the budget allows), so
    // that glyphs that still come later do not pay for a page in the middle of play.
    void KeepSparePage();
    // Starts each page's changed rows afresh (see AlphaPage): once a frame, before it draws.
    void StartChangedRows();
    // Glyphs rasterized since the atlas was made, warm-ups included.
    long long RasterizedCount() const { return _rasterized; }

    const std::vector<AlphaPage>& Pages() const { return _pages; }
    // Forgets every glyph; pages keep their memory and bump their version.
    void Clear();

    // The size glyphs for `pixelSize` are rasterized at (never smaller than asked, up to the cap).
    static float RasterSize(float pixelSize);

private:
    struct Entry {
        int font = -1, glyph = 0;
        uint16_t page = 0, u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float rasterSize = 0;
        float offsetX = 0, offsetY = 0, width = 0, height = 0;  // at rasterSize
    };
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct PageSpace {
        std::vector<Shelf> shelves;
        int top = 0;  // first row no shelf uses
    };

    // The entry of a glyph, rasterized if new; null when it does not fit (nothing to draw) or
    // when the pages are full and `mayStartOver` is false.
    const Entry* Find(int font, uint32_t codepoint, int step, bool mayStartOver);
    std::vector<std::pair<uint64_t, Entry>>::iterator At(uint64_t key);
    bool Rasterize(int font, int glyph, float rasterSize, Entry& entry);
    bool Place(int w, int h, int& page, int& x, int& y);
    bool PlaceOnPage(PageSpace& space, int w, int h, int& x, int& y) const;
    void AddPage();

    int _pageSize;
    int _fallback = -1;
    std::vector<std::shared_ptr<Font>> _fonts;
    std::vector<AlphaPage> _pages;
    std::vector<PageSpace> _space;
    // Sorted by key: a search of one block of memory, and no hash table code in the phone build.
    std::vector<std::pair<uint64_t, Entry>> _entries;
    long long _rasterized = 0;
};

}  // namespace engine
