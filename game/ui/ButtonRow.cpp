#include "game/ui/ButtonRow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

void ButtonRow::Arrange() const {
    using engine::RectTransform;
    std::vector<RectTransform*> shown;
    for (const auto& child : GetGameObject().Children())
        if (child->ActiveSelf()) shown.push_back(&RectTransform::Of(*child));
    if (shown.empty()) return;
    const float rowWidth = RectTransform::Of(GetGameObject()).Size().x;
    const float n = static_cast<float>(shown.size());
    const float width = shown.size() == 1 ? _look.singleWidth : (rowWidth - _look.gap * (n - 1.0f)) / n;
    float x = -(width * n + _look.gap * (n - 1.0f)) * 0.5f + width * 0.5f;
    for (RectTransform* rt : shown) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({width, _look.height});
        rt->SetAnchoredPosition({x, 0.0f});
        x += width + _look.gap;
        const bool primary = rt == shown.back();
        engine::GameObject& button = rt->GetGameObject();
        if (auto* face = button.GetComponent<engine::UIImage>())
            face->SetColor(primary ? _look.primary : _look.secondary);
        if (auto* label = button.GetComponentInChildren<engine::Text>(true))
            label->SetColor(primary ? _look.onPrimary : _look.onSecondary);
    }
}

}  // namespace game
