// Small builders shared by the interface tests: a canvas in a harness and boxes under it.
#pragma once

#include <string>

#include "testsupport/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine::testing {

inline Canvas& MakeCanvas(Harness& h, const std::string& name = "Canvas") {
    return *h.GetEngine().CreateGameObject(name)->AddComponent<Canvas>();
}

// A box of `size` reference units centred at `centre` on a 1080×1920 canvas (anchors at the
// canvas's bottom-left corner, so `centre` reads in reference units from there).
inline GameObject& MakeBox(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* g = parent.GetEngine().CreateGameObject(name, &parent);
    RectTransform& rt = RectTransform::Of(*g);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
    return *g;
}

inline Button& MakeButton(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject& g = MakeBox(parent, name, centre, size);
    g.AddComponent<UIImage>();
    return *g.AddComponent<Button>();
}

}  // namespace engine::testing
