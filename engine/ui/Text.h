// An interface text label: a UTF-8 string in one of the game's fonts, sized in reference units,
// aligned inside its rectangle and drawn through the engine's glyph atlas at the pixel size the
// screen shows (so it stays crisp under canvas and scale changes). Lines break only at '\n';
// text may overflow its rectangle. With no atlas (no fonts loaded) it draws and measures nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Copies into the text's own storage, which keeps its capacity: no allocation once grown.
    void SetText(const char* text);
    void AppendText(std::string_view more) { _text.append(more); }
    // Room for a text that will change in play, taken while the scene is built.
    void ReserveText(size_t length) { _text.reserve(length); }
    int Font() const { return _font; }
    void SetFont(int font) { _font = font; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    HorizontalAlign Horizontal() const { return _horizontal; }
    VerticalAlign Vertical() const { return _vertical; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        _horizontal = h;
        _vertical = v;
    }

    // Size of the text at its font size, in reference units (independent of the screen).
    float PreferredWidth() const;
    float PreferredHeight() const;

    // The pixel size the label is drawn at now (font size × the screen's pixels per unit).
    float PixelSize() const;
    // Rasterizes `characters` ahead at every size the label reaches while its scale runs from
    // `minScale` to `maxScale` times today's; returns how many glyphs that took. Nothing
    // without an atlas.
    int WarmCharacters(std::string_view characters, float minScale = 1.0f, float maxScale = 1.0f) const;
    // Characters the label may come to show besides its text (a count's digits, a word's
    // letters), rasterized ahead with it.
    const std::string& MayShow() const { return *_mayShow; }
    void SetMayShow(std::string_view characters);
    // The label's text and what it may show, so.
    void WarmGlyphs(float minScale, float maxScale) const override;

    void Emit(UiDrawContext& ctx) const override;

private:
    std::string _text;
    // Shared, as object names are: every scene build sets the same long sets again.
    static const std::shared_ptr<const std::string>& NoSet();
    std::shared_ptr<const std::string> _mayShow = NoSet();
    int _font = FONT_GAME;
    float _fontSize = 48.0f;
    HorizontalAlign _horizontal = HorizontalAlign::Center;
    VerticalAlign _vertical = VerticalAlign::Middle;
};

}  // namespace engine
