// One TrueType font held in memory: metrics, advances, kerning and glyph lookup at any pixel size.
// Sizes are em sizes in pixels (a 40 px font has a 40 px em). Does not cache bitmaps (the glyph
// atlas does) and does not shape text (no ligatures, no right-to-left).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileView.h"

struct stbtt_fontinfo;

namespace engine {

// Distances in pixels at one size; `descent` is negative (below the baseline), as fonts store it.
struct FontMetrics {
    float ascent = 0, descent = 0, lineGap = 0;
    float LineHeight() const { return ascent - descent + lineGap; }
};

// A glyph's coverage bitmap box relative to the pen on the baseline, y down, in whole pixels.
struct GlyphBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a .ttf file (mapped, not copied). On failure returns false and a reason naming the file.
    bool LoadFile(const std::string& path, std::string& error);
    // Takes the bytes of a font file; `name` only appears in error messages.
    bool LoadMemory(std::vector<uint8_t> bytes, const std::string& name, std::string& error);
    bool IsLoaded() const { return _info != nullptr; }
    const std::string& Name() const { return _name; }

    FontMetrics Metrics(float pixelSize) const;
    bool HasGlyph(uint32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
    float Advance(uint32_t codepoint, float pixelSize) const;

    // Glyph-index level, for the atlas and layout: index 0 is the font's "missing glyph".
    int GlyphIndex(uint32_t codepoint) const;
    float Scale(float pixelSize) const;
    float GlyphAdvance(int glyph, float pixelSize) const;
    float GlyphKerning(int left, int right, float pixelSize) const;
    GlyphBox GlyphBitmapBox(int glyph, float pixelSize) const;
    // Writes the glyph's coverage into `out` (row stride `stride`), sized as GlyphBitmapBox says.
    void RasterizeGlyph(int glyph, float pixelSize, uint8_t* out, int width, int height,
                        int stride) const;

private:
    bool Load(FileView bytes, const std::string& name, std::string& error);

    FileView _bytes;
    std::unique_ptr<stbtt_fontinfo> _info;
    std::string _name;
};

}  // namespace engine
