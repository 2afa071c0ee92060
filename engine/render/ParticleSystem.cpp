#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleSystem::Awake() {
    if (_main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _rateCarry = 0;
    _burstPending = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _burstPending = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!(_main.startLifetime > 0)) return;  // would never be seen
    RandomSource& rng = GetGameObject().GetEngine().Rng();
    const Vector3 origin = GetTransform().Position();
    const int room = std::max(0, _main.maxParticles - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    _particles.reserve(_particles.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        // Directions spread evenly around the circle; speeds from the range.
        const float angle = rng.Range(0.0f, 2.0f * PI);
        const float speed = rng.Range(_main.startSpeed.min, _main.startSpeed.max);
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        p.size = rng.Range(_main.startSize.min, _main.startSize.max);
        p.lifetime = _main.startLifetime;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= _main.gravityModifier * dt;
        p.position += Vector3{p.velocity.x * dt, p.velocity.y * dt, 0};
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    Simulate(dt);
    if (!_playing) return;
    if (_burstPending) {
        _burstPending = false;
        Emit(_emission.burstCount);
    }
    const float before = _time;
    _time += dt;
    const float duration = std::max(_main.duration, 0.0f);
    // Rate emission covers only the part of this frame inside the cycle.
    const float inCycle = std::max(0.0f, std::min(_time, duration) - before);
    if (_emission.rateOverTime > 0 && inCycle > 0) {
        _rateCarry += _emission.rateOverTime * inCycle;
        // A hair of slack so 0.2 + 0.2 + ... reaching 0.99999 still makes its particle.
        const int n = static_cast<int>(_rateCarry + 1e-4f);
        _rateCarry -= static_cast<float>(n);
        Emit(n);
    }
    if (_time >= duration) {
        if (_main.looping && duration > 0) {
            _time = std::fmod(_time, duration);
            _burstPending = true;
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (_particles.empty()) return;
    const Camera* camera = Camera::Main(ctx.engine);
    if (!camera) return;
    const float ppu = camera->PixelsPerWorldUnit();
    const float height = static_cast<float>(ctx.engine.ScreenHeight());
    const float width = static_cast<float>(ctx.engine.ScreenWidth());
    DrawCommand cmd;
    cmd.kind = _main.shape == ShapeKind::Glyph ? ShapeKind::Circle : _main.shape;
    cmd.layer = _main.sortingLayer;
    cmd.order = _main.sortingOrder;
    for (const Particle& p : _particles) {
        const Vector3 s = camera->WorldToScreenPoint(p.position);
        const float px = p.size * ppu;
        const float half = px * 0.5f;
        if (s.z < 0 || s.x + half < 0 || s.x - half > width || s.y + half < 0 || s.y - half > height) continue;
        cmd.cx = s.x;
        cmd.cy = height - s.y;
        cmd.width = px;
        cmd.height = px;
        cmd.param = cmd.kind == ShapeKind::RoundedRect || cmd.kind == ShapeKind::Ring ? px * 0.2f : 0.0f;
        cmd.color = _main.startColor;
        cmd.color.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        ctx.list.Add(cmd);
    }
}

}  // namespace engine
