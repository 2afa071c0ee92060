#include "game/hud/ScreenEdgeProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr ScreenEdgeProgressBar::Side SIDES[] = {ScreenEdgeProgressBar::Side::Top, ScreenEdgeProgressBar::Side::Right,
                                                 ScreenEdgeProgressBar::Side::Bottom,
                                                 ScreenEdgeProgressBar::Side::Left};

bool RunsAcross(int i) { return i % 2 == 0; }  // Top and Bottom

float PieceLength(const engine::RectTransform& bg, int i) {
    const engine::Rect r = bg.Rect();
    return RunsAcross(i) ? r.width : r.height;
}

}  // namespace

float ScreenEdgeProgressBar::RootWidthOverScreenWidth() const {
    engine::GameObject* root = &GetGameObject();
    while (root->Parent()) root = root->Parent();
    const engine::RectTransform* rect = root->GetComponent<engine::RectTransform>();
    if (!rect)
        if (auto* canvas = root->GetComponent<engine::Canvas>()) rect = &canvas->GetRectTransform();
    if (!rect)
        throw engine::InvalidOperationError("ScreenEdgeProgressBar " + Name() + ": its root object " + root->Name() +
                                            " has no RectTransform");
    return rect->Rect().width / static_cast<float>(GetGameObject().GetEngine().ScreenWidth());
}

float ScreenEdgeProgressBar::ScreenSizeToCanvasSize(float screenSize) const {
    return RootWidthOverScreenWidth() * screenSize;
}

float ScreenEdgeProgressBar::CanvasSizeToScreenSize(float canvasSize) const {
    return canvasSize / RootWidthOverScreenWidth();
}

engine::RectTransform* ScreenEdgeProgressBar::CreateSideTile(const engine::TemplateRef& prefab, Side side) {
    const engine::Engine& e = GetGameObject().GetEngine();
    const float W = static_cast<float>(e.ScreenWidth()), H = static_cast<float>(e.ScreenHeight());
    const float w = _width;
    engine::Vector2 pivot, size, position;
    switch (side) {
        case Side::Top:
            pivot = {0, 1};
            size = {ScreenSizeToCanvasSize(W), w};
            position = {0, H};
            break;
        case Side::Right:
            pivot = {1, 1};
            size = {w, ScreenSizeToCanvasSize(H) - w};
            position = {W, H - CanvasSizeToScreenSize(w)};
            break;
        case Side::Bottom:
            pivot = {1, 0};
            size = {ScreenSizeToCanvasSize(W) - w, w};
            position = {W - CanvasSizeToScreenSize(w), 0};
            break;
        case Side::Left:
            pivot = {0, 0};
            size = {w, ScreenSizeToCanvasSize(H) - 2 * w};
            position = {0, CanvasSizeToScreenSize(w)};
            break;
        default:
            throw engine::OutOfRangeError("ScreenEdgeProgressBar side " + std::to_string(static_cast<int>(side)) +
                                          " is out of range (argument \"side\")");
    }
    engine::GameObject* piece = GetGameObject().GetEngine().Instantiate(prefab, &GetGameObject());
    engine::RectTransform& rt = engine::RectTransform::Of(*piece);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchors({0, 0}, {0, 0});
    piece->GetTransform().SetPosition({position.x, position.y, 0});
    return &rt;
}

void ScreenEdgeProgressBar::Start() {
    for (const Side side : SIDES) _bgTiles.emplace_back(CreateSideTile(_barBgPrefab, side));
    for (const Side side : SIDES) _tiles.emplace_back(CreateSideTile(_barFillPrefab, side));
    SetProgress(0.0f);
}

void ScreenEdgeProgressBar::Update() {
    if (GetGameObject().GetEngine().Input().GetKey(engine::Key::P))
        SetProgress(std::clamp(_progress + engine::Time::DeltaTime() * KEY_FILL_SPEED, 0.0f, 1.0f));
}

void ScreenEdgeProgressBar::SetProgress(float value) {
    _progress = value;
    if (_tiles.size() < 4 || _bgTiles.size() < 4) return;
    float lengths[4];
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const engine::RectTransform* bg = _bgTiles[static_cast<size_t>(i)].Get();
        lengths[i] = bg ? PieceLength(*bg, i) : 0.0f;
        total += lengths[i];
    }
    const float target = total * value;
    float done = 0.0f;
    bool reached = false;
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* fill = _tiles[static_cast<size_t>(i)].Get();
        if (!fill) continue;
        engine::Transform& t = fill->GetTransform();
        if (reached) {
            t.SetLocalScale({0, 0, 0});
            continue;
        }
        const float len = lengths[i];
        if (target <= done + len) {
            // A piece of no length is reached at once and shows nothing of itself.
            const float f = len > 0.0f ? (target - done) / len : 0.0f;
            const float z = t.LocalScale().z;
            t.SetLocalScale(RunsAcross(i) ? engine::Vector3{f, 1, z} : engine::Vector3{1, f, z});
            reached = true;
        } else {
            t.SetLocalScale({1, 1, 1});
            done += len;
        }
    }
}

}  // namespace game
