// What every panel offers: showing and hiding, optionally animated, where it is in that cycle
// and an event for when it becomes visible (true) or invisible (false).
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/ui/ShowState.h"

namespace game {

class IShowHideable {
public:
    // Handlers receive the panel and whether it became visible.
    using ShowStateChangedEvent = engine::Event<IShowHideable*, bool>;

    virtual ~IShowHideable() = default;

    virtual ShowStateChangedEvent& ShowStateChanged() = 0;
    virtual bool Showing() const = 0;
    virtual ShowState CurrentShowState() const = 0;
    virtual void Show(bool animate, std::function<void()> onFinished = {}) = 0;
    virtual void Hide(bool animate, std::function<void()> onFinished = {}) = 0;
};

}  // namespace game
