#include "game/ui/ShowHidable.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progress/Verbose.h"
#include "game/common/SimpleCoroutine.h"
#include "game/settings/Settings.h"

namespace game {

bool ShowHidable::Showing() const { return GetGameObject().ActiveSelf(); }

void ShowHidable::Show(bool animate, Callback completed) {
    if (Showing()) throw engine::InvalidOperationError("Show: panel " + Name() + " is already visible");
    DropWait();
    SetBlocksTouches(true);
    SetCurrentShowState(ShowState::ShowAnimation);
    engine::Animator* animator = anim.Get();
    if (animate && animator) {
        animator->SetHoldsScale(Settings::ReducedMotion());  // fades only, in the same time
        animator->Play(SHOW_HASH);
        StartWait(SHOW_HASH, [this, completed = std::move(completed)] { CompleteShow(completed); });
    } else {
        CompleteShow(completed);
    }
}

void ShowHidable::CompleteShow(const Callback& completed) {
    SetCurrentShowState(ShowState::Show);
    OnShowCompleted();
    if (completed) completed();
}

void ShowHidable::Hide(bool animate, Callback completed) {
    if (!Showing()) throw engine::InvalidOperationError("Hide: panel " + Name() + " is not visible");
    DropWait();  // a show still under way never completes now
    // A panel on its way out is already gone for the finger: a tap goes to what lies below.
    SetBlocksTouches(false);
    SetCurrentShowState(ShowState::HideAnimation);
    engine::Animator* animator = anim.Get();
    if (animate && animator) {
        animator->SetHoldsScale(Settings::ReducedMotion());
        animator->Play(HIDE_HASH);
        StartWait(HIDE_HASH, [this, completed = std::move(completed)] {
            SetCurrentShowState(ShowState::Hide);
            OnHideCompleted();
            if (completed) completed();
        });
    } else {
        SetCurrentShowState(ShowState::Hide);
        if (completed) completed();
    }
}

void ShowHidable::SetBlocksTouches(bool blocks) {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(blocks);
}

void ShowHidable::SetShowing(bool showing) {
    engine::GameObject& object = GetGameObject();
    if (object.ActiveSelf() == showing) return;
    object.SetActive(showing);  // runs OnEnable / OnDisable, so companions follow first
    Verbose::Line("Panel ", Name(), showing ? " shown" : " hidden");
    if (showing && Verbose::Enabled()) LogTitleAndMessage();
    _showStateChanged.Raise(this, showing);
}

void ShowHidable::LogTitleAndMessage() const {
    const engine::Text* title = TitleLabel();
    const engine::Text* message = MessageLabel();
    if (title && message)
        Verbose::Line("Panel ", Name(), " title \"", title->GetText(), "\", message \"", message->GetText(), "\"");
    else if (title)
        Verbose::Line("Panel ", Name(), " title \"", title->GetText(), "\"");
    else if (message)
        Verbose::Line("Panel ", Name(), " message \"", message->GetText(), "\"");
}

void ShowHidable::SetCurrentShowState(ShowState state) {
    // The activity is brought in line even when the state already matches: an object switched
    // off from outside during the show animation must still come back on with the next Show.
    if ((state == ShowState::ShowAnimation || state == ShowState::Show) && !Showing())
        SetShowing(true);
    else if (state == ShowState::Hide && Showing())
        SetShowing(false);
    _currentShowState = state;
}

void ShowHidable::OnEnable() {
    for (size_t i = 0; i < dependObjects.size(); ++i) {
        if (engine::GameObject* companion = dependObjects[i].Get())
            companion->SetActive(true);
        else
            engine::Log::Error("Panel " + Name() + ": companion object " + std::to_string(i) + " is missing");
    }
}

void ShowHidable::OnDisable() {
    for (const engine::Ref<engine::GameObject>& companion : dependObjects)
        if (engine::GameObject* g = companion.Get()) g->SetActive(false);
}

bool ShowHidable::AnimationFinished(int32_t stateHash) const {
    const engine::Animator* animator = anim.Get();
    return animator && animator->IsInState(stateHash) && animator->NormalizedTime() >= 0.99f;
}

void ShowHidable::StartWait(int32_t stateHash, Callback onDone) {
    SimpleCoroutine* runner = SimpleCoroutine::Create(&GetGameObject(), true);
    _wait = runner;
    // The runner lives on this object, so the wait never outlives the panel; the Ref guards a
    // panel component removed on its own.
    const engine::Ref<ShowHidable> self(this);
    runner->WaitUntil([self, stateHash] { return self && self->AnimationFinished(stateHash); },
                      [self, onDone = std::move(onDone)] {
                          if (!self) return;
                          self->_wait.Reset();  // finished: nothing left to drop
                          onDone();
                      });
}

void ShowHidable::DropWait() {
    SimpleCoroutine* runner = _wait.Get();
    _wait.Reset();
    if (runner) runner->StopCoroutineManually();
}

}  // namespace game
