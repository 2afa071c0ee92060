// Base of every panel: shows and hides its own object, optionally through its animator's "Show"
// and "Hide" states, keeps companion objects in step with its visibility and raises
// ShowStateChanged when the object's own active flag changes. Show on a visible panel and Hide
// on an invisible one are refused with engine::InvalidOperationError before anything changes.
// An animated step completes once the animator reports the named state at 0.99 or later.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/IShowHideable.h"

namespace game {

class SimpleCoroutine;

class ShowHidable : public engine::Component, public IShowHideable {
public:
    using Callback = engine::Function<void()>;

    static inline const int32_t SHOW_HASH = engine::Animator::StringToHash("Show");
    static inline const int32_t HIDE_HASH = engine::Animator::StringToHash("Hide");

    // Authored.
    engine::Ref<engine::Animator> anim;                         // absent: no animation
    std::vector<engine::Ref<engine::GameObject>> dependObjects;  // on and off with the panel

    ShowStateChangedEvent& ShowStateChanged() override { return _showStateChanged; }
    // The panel's own active flag, whatever its parents'.
    bool Showing() const override;
    ShowState CurrentShowState() const override { return _currentShowState; }

    void Show(bool animate, Callback completed = {}) override;
    void Hide(bool animate, Callback completed = {}) override;
    // For buttons: an animated hide without a callback.
    void Exit() { Hide(true); }

    // Subclasses that extend these call the base first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnShowCompleted() {}
    virtual void OnHideCompleted() {}
    // The labels the --verbose log reads when the panel shows, where the panel has them.
    virtual const engine::Text* TitleLabel() const { return nullptr; }
    virtual const engine::Text* MessageLabel() const { return nullptr; }

    void SetShowing(bool showing);
    void SetCurrentShowState(ShowState state);

private:
    bool AnimationFinished(int32_t stateHash) const;
    void StartWait(int32_t stateHash, Callback onDone);
    // A wait that can no longer finish (its state was replaced) is removed with its runner.
    void DropWait();
    void CompleteShow(const Callback& completed);
    void LogTitleAndMessage() const;
    void SetBlocksTouches(bool blocks);

    ShowStateChangedEvent _showStateChanged;
    ShowState _currentShowState = ShowState::Hide;  // even when the object starts active
    engine::Ref<SimpleCoroutine> _wait;
};

}  // namespace game
