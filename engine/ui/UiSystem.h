// The interface's per-engine state: the live root canvases in drawing order, the fingers that
// are down on interface elements, and the immediate-mode label colour. It installs one
// after-input hook per engine that lays the canvases out and routes touches (see Canvas and
// PointerHandlers); it lives as long as that hook, that is as long as its engine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;

class UiSystem {
public:
    // The engine's interface state, made (and its hook installed) on first use.
    static UiSystem& For(Engine& engine);
    // The engine's interface state if it has been made; null otherwise (this makes none).
    static UiSystem* Find(const Engine& engine);
    ~UiSystem();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void MarkOrderChanged() { _sorted = false; }
    // Root canvases bottom to top: by sort order, then by the order they were enabled.
    const std::vector<Canvas*>& Canvases();
    // Draw-list layer of a canvas: its place in that order above UI_LAYER.
    int32_t LayerOf(const Canvas* canvas);

    // The topmost raycast-target graphic under a screen point (pixels, bottom-left origin).
    Graphic* HitTest(Vector2 screenPoint);

    Color GuiColor() const { return _guiColor; }
    void SetGuiColor(Color c) { _guiColor = c; }
    float GuiFontSize() const { return _guiFontSize; }

    // How far a finger travels before a press becomes a drag: 8 dp of a 360 dp-wide screen.
    float DragThreshold() const;
    void SetGuiFontSize(float px) { _guiFontSize = px; }

    // Raised for every click an interactable Button takes, after the button's own onClick: the
    // one place where a game answers any button alike, e.g. with a tap sound.
    Event<>& ButtonClicked() { return _buttonClicked; }

private:
    explicit UiSystem(Engine& engine) : _engine(engine) {
        // Room for the canvases a game shows at once, so a panel appearing in play allocates nothing.
        _entries.reserve(16);
        _canvases.reserve(16);
        _layoutWalk.reserve(16);
    }
    void AfterInput();
    void RoutePointers();
    struct Press;
    void BeginDrag(Press& press, Vector2 at);

    struct Entry {
        Canvas* canvas;
        uint64_t sequence;
    };
    struct Press {
        int fingerId;
        Ref<Component> up, click, drag;
        Vector2 start;
        bool dragging = false;
    };
    Engine& _engine;
    std::vector<Entry> _entries;
    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _layoutWalk;
    std::vector<Press> _presses;
    uint64_t _sequence = 0;
    bool _sorted = true;
    Event<> _buttonClicked;
    Color _guiColor = Color::White();
    float _guiFontSize = 0.0f;
};

}  // namespace engine
