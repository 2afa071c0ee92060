/*
 * Waits for a time that depends on the chosen type, then destroys the object the component sits
 * on. Awake checks the type and looks up the matching effect on the same object unless one was
 * assigned, so the type has to be set before then for the lookup to happen. Start launches the
 * coroutine, which asks GetTime for the delay.
 */
#include "game/common/DelayDestroyer.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SimpleCoroutine.h"

namespace game {
namespace {

void CheckType(DelayDestroyer::Type type) {
    switch (type) {
        case DelayDestroyer::Type::Custom:
        case DelayDestroyer::Type::Particle:
        case DelayDestroyer::Type::Animator:
            return;
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw engine::OutOfRangeError("DelayDestroyer type " + std::to_string(static_cast<int>(type)) +
                                  " is out of range (argument \"_type\")");
}

engine::Routine DestroyWhenPlayed(engine::Ref<DelayDestroyer> self) {
    co_await engine::EndOfFrame();
    DelayDestroyer* d = self.Get();
    if (!d) co_return;
    engine::Routine delay = SimpleCoroutine::DelayEnumerator(d->GetTime(), nullptr);
    co_await delay;
    // The component may have gone during either wait, so the weak reference is resolved again
    // after each one.
    if (DelayDestroyer* again = self.Get()) engine::Destroy(&again->GetGameObject());
}

}  // namespace

void DelayDestroyer::Awake() {
    CheckType(_type);
    if (_type == Type::Particle && !_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (_type == Type::Animator && !_anim) _anim = GetComponent<engine::Animator>();
}

void DelayDestroyer::Start() { StartCoroutine(DestroyWhenPlayed(this)); }

float DelayDestroyer::GetTime() const {
    // Checked again because SetType can change the type after Awake.
    CheckType(_type);
    switch (_type) {
        case Type::Particle:
            if (!_particleSystem)
                throw engine::InvalidOperationError("DelayDestroyer on " + Name() + " has no particle effect");
            return _particleSystem->Main().duration;
        case Type::Animator:
            if (!_anim) throw engine::InvalidOperationError("DelayDestroyer on " + Name() + " has no animator");
            // The multiplier shortens or stretches the state: a 2 second state at multiplier 2 is
            // over after 1 second.
            return _anim->CurrentStateLength() / _anim->CurrentStateSpeedMultiplier();
        case Type::Custom:
            break;
    }
    return _delay;
}

}  // namespace game
