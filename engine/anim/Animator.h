// Plays named states, each an animation clip with a speed multiplier, on its object: Play
// restarts a state at normalized time 0, Update advances it in game time and samples its clip.
// Normalized time is 0 at the start and 1 at the end of one play; it keeps rising for a looping
// clip and stays at or above 1 once a non-looping clip has finished (which then holds its last
// pose). One layer, no transitions, no blending.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animator final : public Component {
public:
    // Stable identifier of a state name (FNV-1a), for callers that keep ids instead of names.
    static int32_t StringToHash(std::string_view name);

    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speedMultiplier = 1.0f);
    bool HasState(std::string_view name) const;
    // Played whenever the animator becomes enabled; none by default.
    void SetEntryState(const std::string& name) { _entry = name; }

    // Unknown names are logged and change nothing.
    void Play(std::string_view state);
    void Play(int32_t stateHash);

    const std::string& CurrentStateName() const;  // empty before the first Play
    int32_t CurrentStateHash() const;
    bool IsInState(std::string_view name) const { return _current >= 0 && CurrentStateName() == name; }
    bool IsInState(int32_t hash) const { return _current >= 0 && CurrentStateHash() == hash; }
    float NormalizedTime() const;
    float CurrentStateLength() const;
    float CurrentStateSpeedMultiplier() const;

    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }
    // Scale tracks pose at full size while set: the clips keep their timing and their fades but
    // nothing grows or shrinks.
    // The current pose follows at once.
    void SetHoldsScale(bool hold) {
        if (hold == _holdsScale) return;
        _holdsScale = hold;
        Sample();
    }
    bool HoldsScale() const { return _holdsScale; }
    // On: plays on real time, for what must move while game time stands still (a pause menu).
    void SetUnscaledTime(bool on) { _unscaled = on; }

    void OnEnable() override;
    void Update() override;
    // The labels under it as they are, and under each scale track over the scales its clips
    // reach.
    void WarmAhead() const override;

private:
    struct State {
        std::string name;
        int32_t hash;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    void Begin(int index);
    void Sample() const;

    RecycledVector<State> _states;  // recycled: animated effects are made and dropped in play
    std::string _entry;
    int _current = -1;
    bool _holdsScale = false;
    float _time = 0.0f;  // seconds into the current state
    float _speed = 1.0f;
    bool _unscaled = false;
};

}  // namespace engine
