#include "engine/render/FontSet.h"

#include <memory>

#include "engine/render/Font.h"

namespace engine {

bool LoadFontSet(GlyphAtlas& atlas, const std::string& directory, std::string& error) {
    if (atlas.FontCount() != 0) {
        error = "the atlas already has fonts";
        return false;
    }
    for (const char* file : {"game.ttf", "icons.ttf", "fallback.ttf"}) {
        auto font = std::make_shared<Font>();
        if (!font->LoadFile(directory + "/" + file, error)) return false;
        atlas.AddFont(std::move(font));
    }
    atlas.SetFallbackFont(FONT_FALLBACK);
    return true;
}

}  // namespace engine
