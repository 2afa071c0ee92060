// Removes its object once the effect on it has played: after a set delay, a particle effect's
// duration or the current animator state's length, counted from the end of its first frame.
#pragma once

#include "engine/anim/Animator.h"  // complete types: the setters make weak references
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class DelayDestroyer : public engine::Component {
public:
    enum class Type { Custom = 0, Particle = 1, Animator = 2 };

    void SetType(Type type) { _type = type; }
    void SetParticleSystem(engine::ParticleSystem* particles) { _particleSystem = particles; }
    void SetDelay(float seconds) { _delay = seconds; }
    void SetAnim(engine::Animator* anim) { _anim = anim; }

    // Seconds until removal, read now. Throws engine::OutOfRangeError for an unknown type and
    // engine::InvalidOperationError when the effect it measures is missing.
    float GetTime() const;

    void Awake() override;
    void Start() override;

private:
    Type _type = Type::Custom;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _delay = 0.0f;
    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
