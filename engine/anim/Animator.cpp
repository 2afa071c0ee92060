#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const std::string NO_STATE;
}  // namespace

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speedMultiplier) {
    const int32_t hash = StringToHash(name);
    for (State& s : _states) {
        if (s.name == name) {
            s.clip = std::move(clip);
            s.speed = speedMultiplier;
            return;
        }
    }
    _states.push_back({name, hash, std::move(clip), speedMultiplier});
}

bool Animator::HasState(std::string_view name) const {
    for (const State& s : _states)
        if (s.name == name) return true;
    return false;
}

void Animator::Play(std::string_view state) {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == state) return Begin(static_cast<int>(i));
    Log::Error("Animator on " + GetGameObject().Name() + " has no state \"" + std::string(state) + "\"");
}

void Animator::Play(int32_t hash) {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return Begin(static_cast<int>(i));
    Log::Error("Animator on " + GetGameObject().Name() + " has no state " + std::to_string(hash));
}

void Animator::Begin(int index) {
    _current = index;
    _time = 0.0f;
    // The first pose shows at once, so a panel that fades in never flashes fully drawn.
    Sample();
}

const std::string& Animator::CurrentStateName() const {
    return _current >= 0 ? _states[static_cast<size_t>(_current)].name : NO_STATE;
}

int32_t Animator::CurrentStateHash() const {
    return _current >= 0 ? _states[static_cast<size_t>(_current)].hash : 0;
}

float Animator::CurrentStateLength() const {
    if (_current < 0) return 0.0f;
    const auto& clip = _states[static_cast<size_t>(_current)].clip;
    return clip ? clip->Length() : 0.0f;
}

float Animator::CurrentStateSpeedMultiplier() const {
    return _current >= 0 ? _states[static_cast<size_t>(_current)].speed : 1.0f;
}

float Animator::NormalizedTime() const {
    if (_current < 0) return 0.0f;
    const float length = CurrentStateLength();
    return length > 0.0f ? _time / length : 1.0f;  // an empty clip is over as soon as it starts
}

void Animator::OnEnable() {
    if (!_entry.empty() && HasState(_entry)) Play(_entry);
}

void Animator::Update() {
    if (_current < 0) return;
    _time += (_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * _speed * CurrentStateSpeedMultiplier();
    if (_time < 0.0f) _time = 0.0f;
    Sample();
}

void Animator::Sample() const {
    if (_current < 0) return;
    const State& s = _states[static_cast<size_t>(_current)];
    if (!s.clip) return;
    const float length = s.clip->Length();
    float t = _time;
    if (length > 0.0f && t > length) t = s.clip->Loop() ? std::fmod(t, length) : length;
    s.clip->Sample(GetGameObject(), t, _holdsScale);
}

namespace {

void WarmTree(const GameObject& g, float minScale, float maxScale) {
    for (const auto& c : g.Components()) c->WarmGlyphs(minScale, maxScale);
    for (const auto& child : g.Children()) WarmTree(*child, minScale, maxScale);
}

}  // namespace

void Animator::WarmAhead() const {
    // A panel hidden while the scene is built shows its labels as they are when it comes in.
    WarmTree(GetGameObject(), 1.0f, 1.0f);
    for (const State& state : _states) {
        if (!state.clip) continue;
        for (const AnimationTrack& track : state.clip->Tracks()) {
            if (track.property != AnimatedProperty::Scale && track.property != AnimatedProperty::ScaleY) continue;
            const GameObject* target = track.path.empty() ? &GetGameObject() : GetGameObject().Find(track.path);
            const float now = target ? target->GetTransform().LocalScale().y : 0.0f;
            if (!(now > 0.0f)) continue;
            float lo = 0, hi = 0;
            track.curve.ValueRange(lo, hi);
            if (!(hi > 0.0f)) continue;
            // Tiny sizes are cheap to rasterize when they come; a pop from nothing is not worth
            // every step up from two pixels.
            lo = std::max(lo, hi * 0.25f);
            WarmTree(*target, lo / now, hi / now);
        }
    }
}

}  // namespace engine
