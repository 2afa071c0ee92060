#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AlphaTargets.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void SetPosition(GameObject& g, bool x, float v) {
    if (auto* rt = g.GetComponent<RectTransform>()) {
        Vector2 p = rt->AnchoredPosition();
        (x ? p.x : p.y) = v;
        rt->SetAnchoredPosition(p);
        return;
    }
    Vector3 p = g.GetTransform().LocalPosition();
    (x ? p.x : p.y) = v;
    g.GetTransform().SetLocalPosition(p);
}

void SetScale(GameObject& g, bool x, bool y, float v) {
    Vector3 s = g.GetTransform().LocalScale();
    if (x) s.x = v;
    if (y) s.y = v;
    g.GetTransform().SetLocalScale(s);
}

template <class I, class F>
void ForEach(GameObject& g, F&& f) {
    for (const auto& c : g.Components())
        if (auto* target = dynamic_cast<I*>(c.get()); target && c->IsAlive()) f(*target);
}

}  // namespace

float AnimationClip::Length() const {
    if (_length >= 0.0f) return _length;
    float end = 0.0f;
    for (const AnimationTrack& t : _tracks) end = std::max(end, t.curve.EndTime());
    return end;
}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
    _tracks.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time, bool holdScale) const {
    for (const AnimationTrack& t : _tracks) {
        GameObject* g = t.path.empty() ? &root : root.Find(t.path);
        if (!g || !g->IsAlive()) continue;
        const bool scale = t.property == AnimatedProperty::Scale || t.property == AnimatedProperty::ScaleX ||
                           t.property == AnimatedProperty::ScaleY;
        const float v = holdScale && scale ? 1.0f : t.curve.Evaluate(time);
        switch (t.property) {
        case AnimatedProperty::PositionX: SetPosition(*g, true, v); break;
        case AnimatedProperty::PositionY: SetPosition(*g, false, v); break;
        case AnimatedProperty::Scale: SetScale(*g, true, true, v); break;
        case AnimatedProperty::ScaleX: SetScale(*g, true, false, v); break;
        case AnimatedProperty::ScaleY: SetScale(*g, false, true, v); break;
        case AnimatedProperty::RotationZ: g->GetTransform().SetLocalAngle(v); break;
        case AnimatedProperty::Alpha:
            ForEach<IColorAlphaTarget>(*g, [v](IColorAlphaTarget& a) { a.SetAnimatedAlpha(v); });
            ForEach<SpriteRenderer>(*g, [v](SpriteRenderer& r) {
                Color c = r.GetColor();
                c.a = v;
                r.SetColor(c);
            });
            break;
        case AnimatedProperty::GroupAlpha:
            ForEach<IGroupAlphaTarget>(*g, [v](IGroupAlphaTarget& a) { a.SetAnimatedGroupAlpha(v); });
            break;
        case AnimatedProperty::Active:
            if (g->ActiveSelf() != (v >= 0.5f)) g->SetActive(v >= 0.5f);
            break;
        }
    }
}

}  // namespace engine
