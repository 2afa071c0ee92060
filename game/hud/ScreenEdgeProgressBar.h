// The game's progress as a thin bar around the four edges of the screen, filling clockwise from
// the top-left corner: top edge, right edge, bottom edge, left edge. Each side has a background
// piece and a fill piece made from templates; the fills are scaled along their length from a
// fixed end. Pieces are laid out once, from the screen size before the first frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class RectTransform;
}

namespace game {

class ScreenEdgeProgressBar : public engine::Component {
public:
    enum class Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };
    static constexpr float KEY_FILL_SPEED = 0.1f;  // of the bar per second while P is held

    // Templates whose root carries a RectTransform.
    void SetBarBgPrefab(engine::TemplateRef t) { _barBgPrefab = std::move(t); }
    void SetBarFillPrefab(engine::TemplateRef t) { _barFillPrefab = std::move(t); }
    // Thickness in canvas units.
    void SetWidth(float width) { _width = width; }
    void DescribeFields(engine::FieldWriter& w) const override { w.Add("width", _width); }

    // 0 empty, 1 full; not clamped (above 1 shows full). Before the pieces exist it is only stored.
    float Progress() const { return _progress; }
    void SetProgress(float value);

    // Makes one piece of `side` from `prefab` under the bar. Throws engine::OutOfRangeError for
    // an unknown side.
    engine::RectTransform* CreateSideTile(const engine::TemplateRef& prefab, Side side);

    // Conversions by the ratio of the root rectangle's width to the screen's. Throw
    // engine::InvalidOperationError when the topmost object has no RectTransform.
    float ScreenSizeToCanvasSize(float screenSize) const;
    float CanvasSizeToScreenSize(float canvasSize) const;

    // The pieces in side order, empty until built.
    const engine::RecycledVector<engine::Ref<engine::RectTransform>>& BgTiles() const { return _bgTiles; }
    const engine::RecycledVector<engine::Ref<engine::RectTransform>>& Tiles() const { return _tiles; }

    void Start() override;
    void Update() override;

private:
    float RootWidthOverScreenWidth() const;

    engine::TemplateRef _barBgPrefab;
    engine::TemplateRef _barFillPrefab;
    float _width = 20.0f;
    engine::RecycledVector<engine::Ref<engine::RectTransform>> _bgTiles;  // recycled: made anew each game
    engine::RecycledVector<engine::Ref<engine::RectTransform>> _tiles;
    float _progress = 0.0f;
};

}  // namespace game
