#include "engine/app/SceneTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

std::string TypeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

const char* ShapeName(ShapeKind k) {
    switch (k) {
    case ShapeKind::RoundedRect: return "rect";
    case ShapeKind::Circle: return "circle";
    case ShapeKind::Diamond: return "diamond";
    case ShapeKind::Ring: return "ring";
    case ShapeKind::Glyph: return "glyph";
    }
    return "?";
}

// The engine's own components, whose values the engine knows.
void DescribeEngineFields(const Component& c, FieldWriter& w) {
    if (const auto* rt = dynamic_cast<const RectTransform*>(&c)) {
        w.Add("anchors", rt->AnchorMin());
        if (rt->AnchorMax().x != rt->AnchorMin().x || rt->AnchorMax().y != rt->AnchorMin().y)
            w.Add("to", rt->AnchorMax());
        if (rt->Pivot().x != 0.5f || rt->Pivot().y != 0.5f) w.Add("pivot", rt->Pivot());
        w.Add("size", rt->SizeDelta()).Add("at", rt->AnchoredPosition());
    } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
        w.Add("text", text->GetText()).Add("fontSize", text->FontSize()).Add("font", text->Font());
        w.Add("color", text->GetColor());
        if (text->RaycastTarget()) w.Add("raycast", true);
    } else if (const auto* image = dynamic_cast<const UIImage*>(&c)) {
        w.Word("shape", ShapeName(image->Shape()));
        if (image->ShapeParam() != 0.0f) w.Add("param", image->ShapeParam());
        w.Add("color", image->GetColor());
        if (!image->RaycastTarget()) w.Add("raycast", false);
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(&c)) {
        w.Add("sortOrder", canvas->SortOrder()).Add("match", canvas->MatchWidthOrHeight());
        if (canvas->MaxAspect() > 0.0f) w.Add("maxAspect", canvas->MaxAspect());
    } else if (const auto* camera = dynamic_cast<const Camera*>(&c)) {
        w.Add("main", camera->IsMain()).Add("size", camera->OrthographicSize());
        w.Add("background", camera->BackgroundColor());
    } else if (const auto* button = dynamic_cast<const Button*>(&c)) {
        if (!button->Interactable()) w.Add("interactable", false);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&c)) {
        w.Add("color", sprite->GetColor()).Add("order", sprite->SortingOrder());
    }
}

void Indent(int depth, std::string& out) { out.append(static_cast<size_t>(depth) * 2, ' '); }

}  // namespace

void PrintObjectTree(const GameObject& object, int depth, std::string& out) {
    Indent(depth, out);
    out += object.Name();
    if (!object.ActiveSelf()) out += " (inactive)";
    const Transform& t = object.GetTransform();
    FieldWriter place;
    if (!object.GetComponent<RectTransform>()) {
        const Vector3 p = t.LocalPosition();
        if (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f) place.Add("position", p);
        if (t.LocalAngle() != 0.0f) place.Add("angle", t.LocalAngle());
    }
    const Vector3 s = t.LocalScale();
    if (s.x != 1.0f || s.y != 1.0f || s.z != 1.0f) place.Add("scale", s);
    if (const std::string fields = place.Joined(); !fields.empty()) out += " " + fields;
    out += '\n';
    for (const auto& c : object.Components()) {
        if (!c) continue;
        FieldWriter w;
        DescribeEngineFields(*c, w);
        c->DescribeFields(w);
        Indent(depth + 1, out);
        out += "+ " + TypeName(*c);
        if (!c->Enabled()) out += " (disabled)";
        if (const std::string fields = w.Joined(); !fields.empty()) out += " " + fields;
        out += '\n';
    }
    for (const auto& child : object.Children())
        if (child) PrintObjectTree(*child, depth + 1, out);
}

std::string PrintSceneTree(const Scene& scene) {
    std::string out = "scene \"" + scene.Name() + "\"\n";
    for (const auto& root : scene.Roots())
        if (root) PrintObjectTree(*root, 1, out);
    return out;
}

}  // namespace engine
