#include "engine/anim/Animator.h"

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
    _time += Time::DeltaTime() * _speed * CurrentStateSpeedMultiplier();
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
    s.clip->Sample(GetGameObject(), t);
}

}  // namespace engine
