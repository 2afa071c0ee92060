/*
 * Gives each engine one interface system, created on first request and run from the engine's
 * AfterInput hook. Every run first lays out the canvases from the root down, then routes the
 * touches, so hit tests read this frame's rectangles. A touch that lands on a graphic becomes a
 * press, which remembers its handlers from frame to frame until the finger lifts, vanishes or
 * lands anew. Canvases are sorted only when the list is marked unsorted; that order sets their
 * layers and, read backwards, which one a touch meets first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Engines with an interface; an entry goes when the engine's hook (which owns the state) goes.
std::vector<std::pair<const Engine*, UiSystem*>>& Registry() {
    static std::vector<std::pair<const Engine*, UiSystem*>> registry;
    return registry;
}

// Parents before children, each rectangle handed down so that no child walks up the chain
// again. `parentRect` is the local rectangle of the parent's own RectTransform, when it has one.
void LayOut(const GameObject& object, const engine::Rect* parentRect) {
    if (!object.ActiveSelf()) return;
    engine::Rect rect;
    // Stays null for an object without a RectTransform, so rectangles below it use Refresh and
    // find their own way up the parents.
    const engine::Rect* handedDown = nullptr;
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        if (parentRect) {
            rt->RefreshWithin(*parentRect);
            rect = rt->RectWithin(*parentRect);
        } else {
            rt->Refresh();
            rect = rt->Rect();
        }
        handedDown = &rect;
    }
    for (const auto& child : object.Children()) LayOut(*child, handedDown);
}

// Walks in drawing order and overwrites `hit` at each match, so the topmost graphic is what
// remains. `alpha` is passed by value: a group's alpha reaches its own subtree but not its
// siblings.
void HitTree(const GameObject& object, Vector2 p, float alpha, Graphic*& hit) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Leaves out the whole subtree, including any nested group that does block touches.
        if (!group->BlocksRaycasts()) return;
        alpha *= group->Alpha();
    }
    for (const auto& c : object.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        // Invisible graphics take no touches: a faded-out backdrop must not eat the field's taps.
        if (!g || !g->IsAlive() || !g->Enabled() || !g->RaycastTarget()) continue;
        if (g->Alpha() * alpha <= 0.0f) continue;
        if (g->GetRectTransform().Quad().Contains(p)) hit = g;
    }
    for (const auto& child : object.Children()) HitTree(*child, p, alpha, hit);
}

// The nearest enabled handler of kind I at or above `start`.
template <class I>
Component* FindHandler(GameObject* start) {
    // Each kind is searched for separately, so the down of a touch may go to a child and its click
    // to a parent.
    for (GameObject* g = start; g; g = g->Parent())
        for (const auto& c : g->Components())
            if (c->IsAlive() && c->Enabled() && dynamic_cast<I*>(c.get())) return c.get();
    return nullptr;
}

template <class I>
void Deliver(const Ref<Component>& target, void (I::*callback)(), const char* what) {
    Component* c = target.Get();
    // The target was chosen earlier, perhaps frames ago, and may have been switched off since; it
    // then hears nothing.
    if (!c || !c->IsActiveAndEnabled()) return;
    try {
        (dynamic_cast<I*>(c)->*callback)();
    } catch (const std::exception& e) {
        // Logged and swallowed here, so one failing handler does not keep the remaining touches
        // from being routed.
        Log::Error(std::string(what) + " of " + c->Name() + " failed: " + e.what());
    }
}

// A drag whose finger vanished ends where the handler last saw it.
void EndDragWithoutPosition(const Ref<Component>& target) {
    Component* c = target.Get();
    auto* d = dynamic_cast<IDragHandler*>(c);
    if (!d || !c->IsActiveAndEnabled()) return;
    try {
        // NaN stands for "no position"; ScrollRect, for one, then ends its drag without moving.
        d->OnEndDrag({std::nanf(""), std::nanf("")});
    } catch (const std::exception& e) {
        Log::Error("OnEndDrag of " + c->Name() + " failed: " + e.what());
    }
}

}  // namespace

UiSystem& UiSystem::For(Engine& engine) {
    for (const auto& [e, s] : Registry())
        if (e == &engine) return *s;
    // The hook's lambda holds the lasting shared pointer while the registry keeps a bare one, so
    // the system lives as long as the hook does.
    std::shared_ptr<UiSystem> system(new UiSystem(engine));
    Registry().emplace_back(&engine, system.get());
    engine.AddHook(Engine::Hook::AfterInput, [system](Engine&) { system->AfterInput(); });
    return *system;
}

UiSystem* UiSystem::Find(const Engine& engine) {
    for (const auto& [e, s] : Registry())
        if (e == &engine) return s;
    return nullptr;
}

UiSystem::~UiSystem() {
    // Matches on the system itself, so the engine is not touched during destruction.
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

void UiSystem::AddCanvas(Canvas* canvas) {
    for (const Entry& e : _entries)
        if (e.canvas == canvas) return;
    // The sequence number settles equal sort orders: the canvas added first is drawn first.
    _entries.push_back({canvas, _sequence++});
    _sorted = false;
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    const auto before = _entries.size();
    std::erase_if(_entries, [canvas](const Entry& e) { return e.canvas == canvas; });
    // `_canvases` still holds the removed pointer until the next rebuild, so the list must be
    // marked even though the order of the rest has not changed.
    if (_entries.size() != before) _sorted = false;
}

const std::vector<Canvas*>& UiSystem::Canvases() {
    if (!_sorted) {
        // An insertion sort: stable, as std::stable_sort is, without the scratch buffer that one
        // allocates; the list is a handful of canvases.
        const auto before = [](const Entry& a, const Entry& b) {
            if (a.canvas->SortOrder() != b.canvas->SortOrder()) return a.canvas->SortOrder() < b.canvas->SortOrder();
            return a.sequence < b.sequence;
        };
        for (size_t i = 1; i < _entries.size(); ++i) {
            const Entry moving = _entries[i];
            size_t j = i;
            // Moves past an entry only when strictly before it. Sort orders 1, 0, 0 added in that
            // sequence end as the second, the third, then the first.
            for (; j > 0 && before(moving, _entries[j - 1]); --j) _entries[j] = _entries[j - 1];
            _entries[j] = moving;
        }
        // Callers get a reference to this vector, so a rebuild changes it under anyone still
        // iterating.
        _canvases.clear();
        for (const Entry& e : _entries) _canvases.push_back(e.canvas);
        _sorted = true;
    }
    return _canvases;
}

int32_t UiSystem::LayerOf(const Canvas* canvas) {
    const auto& list = Canvases();
    const auto it = std::find(list.begin(), list.end(), canvas);
    // The third canvas in drawing order gets UI_LAYER + 2. One that is not in the list gets the
    // layer just above the last.
    return UI_LAYER + static_cast<int32_t>(it - list.begin());
}

Graphic* UiSystem::HitTest(Vector2 p) {
    const auto& list = Canvases();
    // From the topmost canvas down: the first one with a hit wins, whatever lies beneath it.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* hit = nullptr;
        HitTree((*it)->GetGameObject(), p, 1.0f, hit);
        if (hit) return hit;
    }
    return nullptr;
}

void UiSystem::AfterInput() {
    // Lay out before anything reads positions this frame (the screen may have changed size).
    // A copy, since laying out may enable canvases; kept between frames so it never allocates.
    _layoutWalk.assign(Canvases().begin(), Canvases().end());
    for (Canvas* c : _layoutWalk) {
        // GetRectTransform adds the component when missing, so LayOut finds a rectangle at the
        // root to hand down.
        c->GetRectTransform().Refresh();
        LayOut(c->GetGameObject(), nullptr);
    }
    RoutePointers();
}

float UiSystem::DragThreshold() const {
    const int width = std::min(_engine.ScreenWidth(), _engine.ScreenHeight());
    // Uses the shorter side, so turning the screen keeps the threshold: 1080 × 1920 gives 24
    // pixels either way. Without a screen size it is 8.
    return width > 0 ? static_cast<float>(width) * (8.0f / 360.0f) : 8.0f;
}

void UiSystem::BeginDrag(Press& press, Vector2 at) {
    // Set before the handler is checked, so the touch counts as a drag and cannot turn into a
    // click even if the handler is disabled or throws.
    press.dragging = true;
    Component* c = press.drag.Get();
    auto* d = dynamic_cast<IDragHandler*>(c);
    if (!d || !c->IsActiveAndEnabled()) return;
    try {
        d->OnBeginDrag(at);
    } catch (const std::exception& e) {
        Log::Error("OnBeginDrag of " + c->Name() + " failed: " + e.what());
    }
}

void UiSystem::RoutePointers() {
    InputState& input = _engine.Input();
    // A finger that vanished without an end still lifts.
    for (size_t i = 0; i < _presses.size();) {
        const int finger = _presses[i].fingerId;
        const bool present = std::any_of(input.Touches().begin(), input.Touches().end(),
                                         [finger](const Touch& t) { return t.fingerId == finger; });
        if (present) {
            ++i;
            continue;
        }
        // Copied and erased before the callbacks run, so they find the press already gone. Index
        // `i` then names the next press and must not advance.
        const Press gone = _presses[i];
        _presses.erase(_presses.begin() + static_cast<std::ptrdiff_t>(i));
        Deliver<IPointerUpHandler>(gone.up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        if (gone.dragging) EndDragWithoutPosition(gone.drag);
    }

    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        const auto found = std::find_if(_presses.begin(), _presses.end(),
                                        [&](const Press& p) { return p.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (found != _presses.end()) {
                // The same finger landing again means its earlier end was missed: the old press
                // gets its up, and its drag ends, but there is no click.
                const Press lost = *found;
                _presses.erase(found);
                Deliver<IPointerUpHandler>(lost.up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
                if (lost.dragging) EndDragWithoutPosition(lost.drag);
            }
            Graphic* g = HitTest(touch.position);
            // Nothing was hit, so the touch stays unmarked and no press is kept; its later phases
            // are then skipped as well.
            if (!g) continue;
            input.MarkTakenByInterface(i);
            GameObject* hit = &g->GetGameObject();
            // Handlers are fixed at landing, so the up goes to the element first pressed even if
            // the finger has slid elsewhere.
            Press press{touch.fingerId, FindHandler<IPointerUpHandler>(hit), FindHandler<IPointerClickHandler>(hit),
                        FindHandler<IDragHandler>(hit), touch.position};
            if (auto* d = dynamic_cast<IDragHandler*>(press.drag.Get()); d && d->TakesTouchAtOnce()) {
                // Without up and click, and with the down below skipped, the touched element hears
                // nothing of this finger.
                press.up = nullptr;
                press.click = nullptr;
                _presses.push_back(press);
                BeginDrag(_presses.back(), touch.position);
                continue;
            }
            const Ref<Component> down = FindHandler<IPointerDownHandler>(hit);
            // Recorded before the down is delivered, so the press exists while that handler runs.
            _presses.push_back(press);
            Deliver<IPointerDownHandler>(down, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
            continue;
        }
        if (found == _presses.end()) continue;
        input.MarkTakenByInterface(i);
        if (!found->dragging && found->drag && touch.phase != TouchPhase::Stationary &&
            (touch.position - found->start).Magnitude() > DragThreshold()) {
            // The pressed element lets go now and never clicks: this finger is scrolling.
            const Ref<Component> up = found->up;
            // Cleared before delivery, so the end of this touch cannot send a second up or a
            // click.
            found->up = nullptr;
            found->click = nullptr;
            Deliver<IPointerUpHandler>(up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
            BeginDrag(*found, touch.position);
        }
        // Also reached in the frame the drag begins, so OnBeginDrag is followed at once by OnDrag
        // at the same position.
        if (found->dragging) {
            // A copy, because erasing the press below invalidates `found`.
            const Ref<Component> drag = found->drag;
            const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            if (ends) _presses.erase(found);
            if (auto* d = dynamic_cast<IDragHandler*>(drag.Get()); d && drag->IsActiveAndEnabled()) {
                try {
                    d->OnDrag(touch.position);
                    if (ends) d->OnEndDrag(touch.position);
                } catch (const std::exception& e) {
                    Log::Error("OnDrag of " + drag->Name() + " failed: " + e.what());
                }
            }
            continue;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        const Press done = *found;
        _presses.erase(found);
        // The up comes before the click and is sent for a cancelled touch too, which then stops at
        // the next line.
        Deliver<IPointerUpHandler>(done.up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        if (touch.phase != TouchPhase::Ended || !done.click) continue;
        // A click needs the finger to lift over the element it landed on.
        Graphic* over = HitTest(touch.position);
        // Compares handlers, not graphics, so a finger may slide from a button's label to its
        // background and still click. The hit test runs after the up, so it sees whatever that
        // callback changed. If both sides are null, Deliver does nothing.
        if (over && FindHandler<IPointerClickHandler>(&over->GetGameObject()) == done.click.Get())
            Deliver<IPointerClickHandler>(done.click, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
}

}  // namespace engine
