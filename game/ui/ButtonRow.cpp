#include "game/ui/ButtonRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

ButtonRow::Shape ButtonRow::CurrentShape() const {
    Shape shape;
    int i = 0;
    for (const auto& child : GetGameObject().Children()) {
        if (child->ActiveSelf()) {
            shape.shown |= 1ull << (i % 64);
            ++shape.count;
        }
        ++i;
    }
    shape.width = engine::RectTransform::Of(GetGameObject()).Size().x;
    return shape;
}

void ButtonRow::LateUpdate() {
    if (!(CurrentShape() == _arranged)) Arrange();
}

void ButtonRow::Arrange() {
    using engine::RectTransform;
    _arranged = CurrentShape();
    if (_arranged.count == 0) return;
    const float rowWidth = _arranged.width;
    const float n = static_cast<float>(_arranged.count);
    const float width = _arranged.count == 1 ? _look.singleWidth : (rowWidth - _look.gap * (n - 1.0f)) / n;
    float x = -(width * n + _look.gap * (n - 1.0f)) * 0.5f + width * 0.5f;
    int placed = 0;
    for (const auto& child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rt = &RectTransform::Of(*child);
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({width, _look.height});
        rt->SetAnchoredPosition({x, 0.0f});
        x += width + _look.gap;
        const bool primary = ++placed == _arranged.count;
        engine::GameObject& button = rt->GetGameObject();
        if (auto* face = button.GetComponent<engine::UIImage>())
            face->SetColor(primary ? _look.primary : _look.secondary);
        if (auto* label = button.GetComponentInChildren<engine::Text>(true))
            label->SetColor(primary ? _look.onPrimary : _look.onSecondary);
    }
}

}  // namespace game
