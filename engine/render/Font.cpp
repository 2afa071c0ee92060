#include "engine/render/Font.h"

#include <cstdio>
#include <memory>

#include <stb/stb_truetype.h>

namespace engine {

namespace {

uint32_t ReadU32(const uint8_t* b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

// stb_truetype trusts its input; refuse files whose table directory points past their end, so
// a truncated or damaged font is an error message instead of a read out of bounds.
bool TablesInBounds(const uint8_t* bytes, size_t size, size_t offset) {
    if (offset + 12 > size) return false;
    const size_t tables = (size_t{bytes[offset + 4]} << 8) | bytes[offset + 5];
    if (tables == 0 || offset + 12 + tables * 16 > size) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = offset + 12 + i * 16;
        const uint64_t start = ReadU32(bytes, record + 8);
        const uint64_t length = ReadU32(bytes, record + 12);
        if (start + length > size) return false;
    }
    return true;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

bool Font::LoadFile(const std::string& path, std::string& error) {
    // Mapped, not read: start-up waits for fonts, and only the tables used are ever touched.
    // A folder opened by mistake is refused; no font comes near the cap.
    constexpr std::size_t MAX_FONT_BYTES = std::size_t{64} << 20;
    FileView bytes;
    if (!bytes.Open(path, MAX_FONT_BYTES)) {
        error = "cannot open font file '" + path + "'";
        return false;
    }
    return Load(std::move(bytes), path, error);
}

bool Font::LoadMemory(std::vector<uint8_t> bytes, const std::string& name, std::string& error) {
    FileView view;
    view.Adopt(std::move(bytes));
    return Load(std::move(view), name, error);
}

bool Font::Load(FileView bytes, const std::string& name, std::string& error) {
    _info.reset();
    _bytes = std::move(bytes);
    _name = name;
    const uint8_t* data = _bytes.Data();
    const size_t size = _bytes.Size();
    const int offset = size >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !TablesInBounds(data, size, static_cast<size_t>(offset))) {
        error = "'" + name + "' is not a TrueType font or is damaged";
        _bytes.Reset();
        return false;
    }
    auto info = std::make_unique<stbtt_fontinfo>();
    if (!stbtt_InitFont(info.get(), data, offset)) {
        error = "'" + name + "' lacks the tables a TrueType font needs";
        _bytes.Reset();
        return false;
    }
    _info = std::move(info);
    return true;
}

float Font::Scale(float pixelSize) const {
    return _info ? stbtt_ScaleForMappingEmToPixels(_info.get(), pixelSize) : 0.0f;
}

FontMetrics Font::Metrics(float pixelSize) const {
    if (!_info) return {};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &gap);
    const float s = Scale(pixelSize);
    return {ascent * s, descent * s, gap * s};
}

int Font::GlyphIndex(uint32_t codepoint) const {
    return _info ? stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codepoint)) : 0;
}

float Font::Advance(uint32_t codepoint, float pixelSize) const {
    return GlyphAdvance(GlyphIndex(codepoint), pixelSize);
}

float Font::GlyphAdvance(int glyph, float pixelSize) const {
    if (!_info) return 0.0f;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, &bearing);
    return advance * Scale(pixelSize);
}

float Font::GlyphKerning(int left, int right, float pixelSize) const {
    if (!_info || left == 0 || right == 0) return 0.0f;
    return stbtt_GetGlyphKernAdvance(_info.get(), left, right) * Scale(pixelSize);
}

GlyphBox Font::GlyphBitmapBox(int glyph, float pixelSize) const {
    GlyphBox box;
    if (!_info) return box;
    const float s = Scale(pixelSize);
    stbtt_GetGlyphBitmapBox(_info.get(), glyph, s, s, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

void Font::RasterizeGlyph(int glyph, float pixelSize, uint8_t* out, int width, int height,
                          int stride) const {
    if (!_info || width <= 0 || height <= 0) return;
    const float s = Scale(pixelSize);
    stbtt_MakeGlyphBitmap(_info.get(), out, width, height, stride, s, s, glyph);
}

}  // namespace engine
