// What every panel offers: showing and hiding, optionally animated, where it is in that cycle
// and an event for when it becomes visible (true) or invisible (false).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Function.h"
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
    // The callbacks hold their captures without a heap allocation (see engine::Function).
    virtual void Show(bool animate, engine::Function<void()> onFinished = {}) = 0;
    virtual void Hide(bool animate, engine::Function<void()> onFinished = {}) = 0;
};

}  // namespace game
