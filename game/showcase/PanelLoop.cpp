/*
 * Plays an animator's Show and Hide in turn from a coroutine that never finishes by itself; each
 * round waits 2.2 seconds.
 */
#include "game/showcase/PanelLoop.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace game {
namespace {

engine::Routine Loop(engine::Animator* animator) {
    for (;;) {
        animator->Play("Show");
        co_await engine::Seconds(1.6);
        animator->Play("Hide");
        co_await engine::Seconds(0.6);
    }
}

}  // namespace

// The object must carry an Animator, since Loop uses it unchecked.
void PanelLoop::Start() { StartCoroutine(Loop(GetComponent<engine::Animator>())); }

}  // namespace game
