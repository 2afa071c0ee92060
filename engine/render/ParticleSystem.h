// A small particle effect: a burst at the start and an optional steady rate, particles that fly
// from the object's position in random directions, fall with gravity and fade out over their
// life, drawn as one shape each through the main camera. Simulated in world space in game time.
// No sub-emitters, no curves over lifetime, no collisions.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/core/Recycler.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Range {
        float min = 0, max = 0;
    };
    struct MainModule {
        Color startColor = Color::White();
        float duration = 1.0f;         // seconds of emission per cycle
        bool looping = false;
        float startLifetime = 1.0f;    // seconds
        Range startSpeed{1, 1};        // world units per second
        Range startSize{0.1f, 0.1f};   // world units, full width
        float gravityModifier = 0.0f;  // world units per second squared, pulling down
        ShapeKind shape = ShapeKind::Circle;
        int sortingLayer = 0;
        int sortingOrder = 0;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        int burstCount = 10;         // emitted at the start of each cycle
        float rateOverTime = 0.0f;   // particles per second during a cycle
    };

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }

    // Starts a cycle from time 0 (the burst goes out on the next update). Live particles stay.
    void Play();
    // Stops emitting; particles already out live their life. With `clear`, they go at once.
    void Stop(bool clear = false);
    // Emitting: played, not stopped, and (unless looping) not past the duration.
    bool IsPlaying() const { return _playing; }
    // Emitting or with particles still visible.
    bool IsEffectAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age = 0, lifetime = 1, size = 0.1f;
    };
    using ParticleList = std::vector<Particle, RecyclingAllocator<Particle>>;
    const ParticleList& Particles() const { return _particles; }

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;
    bool DrawsSomething() const override { return true; }

private:
    void Emit(int count);
    void Simulate(float dt);

    MainModule _main;
    EmissionModule _emission;
    ParticleList _particles;
    float _time = 0;
    float _rateCarry = 0;  // fractional particles owed by the rate
    bool _playing = false;
    bool _burstPending = false;
};

}  // namespace engine
