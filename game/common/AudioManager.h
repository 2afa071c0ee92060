// The game's sound switch, kept in the preference store, and one-shot playback at a point.
// The switch mutes nothing by itself: whoever plays a sound asks IsSoundEnable() first.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/progress/Singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public Singleton<AudioManager> {
public:
    // Raised with the new state whenever the switch changes.
    static inline engine::Event<bool> SoundStateChanged;

    // On only while the stored value is 1; nothing stored reads as on.
    static bool IsSoundEnable();
    // Stores and announces a change; setting the current state does nothing.
    static void SetIsSoundEnable(bool enable);

    // Plays `clip` from a new object "Clip" at `position`, removed once the clip has run its
    // length. Does not ask IsSoundEnable(). A null clip makes an object that goes at the end
    // of the frame and plays nothing.
    static engine::AudioSource* PlayClipAtPoint(std::shared_ptr<const engine::AudioClip> clip,
                                                engine::Vector3 position, float volume = 1.0f);

    // Tests: drops every SoundStateChanged handler, so none outlives its test's objects.
    static void ResetForTests() { SoundStateChanged.Clear(); }
};

}  // namespace game
