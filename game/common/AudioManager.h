// The game's sound switch, kept in the preference store, one-shot playback at a point, and the
// game's mix: the master gain it gives the mixer, a small variety for repeated clips, and a
// soft tap for every interface button. The switch mutes nothing by itself: whoever plays a
// sound asks IsSoundEnable() first (the button tap does too).
//
// The variety comes from a generator of its own, never from the engine's seeded random source
// that play draws from, so sound changes nothing of a seeded game.
#pragma once

#include <cstdint>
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
    // The mixer's gain ahead of its limiter. The clips peak at full scale and the described
    // volumes (0.3, 0.2 for coin ticks) hold; this brings the sum near a phone game's loudness.
    static constexpr float MASTER_GAIN = 2.8f;
    // An interface button's tap ("Tap"): softer than a tile's click.
    static constexpr float TAP_VOLUME = 0.2f;
    // A repeated clip plays up to this far from its own pitch and level.
    static constexpr float VARIETY_CENTS = 30.0f, VARIETY_DB = 1.0f;
    // The letters of a word typed out rise by this much each, up to the cap.
    static constexpr float RISE_CENTS_PER_LETTER = 50.0f, RISE_CENTS_MOST = 600.0f;

    // Raised with the new state whenever the switch changes.
    static inline engine::Event<bool> SoundStateChanged;

    // On only while the stored value is 1; nothing stored reads as on.
    static bool IsSoundEnable();
    // Stores and announces a change; setting the current state does nothing.
    static void SetIsSoundEnable(bool enable);

    // Plays `clip` from a new object "Clip" at `position`, removed once the clip has run its
    // length (its length as made, whatever the voicing). Does not ask IsSoundEnable(). A null
    // clip makes an object that goes at the end of the frame and plays nothing.
    static engine::AudioSource* PlayClipAtPoint(std::shared_ptr<const engine::AudioClip> clip,
                                                engine::Vector3 position, float volume = 1.0f,
                                                engine::Voicing voicing = {});

    // A small random step from the clip's own pitch and level, within VARIETY_CENTS and VARIETY_DB.
    static engine::Voicing Varied();
    // The voicing of the index-th letter (from 0) of a word typed out: a little higher each,
    // with Varied()'s level.
    static engine::Voicing Rising(int index);
    // Starts the variety's generator again from `seed` (tests).
    static void SeedVariety(uint64_t seed);

    // Tests: drops every SoundStateChanged handler, so none outlives its test's objects.
    static void ResetForTests() { SoundStateChanged.Clear(); }

protected:
    // Sets the master gain, makes the tap ready and starts answering button clicks.
    void OnInit() override;
    void OnDestroy() override;

private:
    static void UiSystemOnButtonClicked();

    std::shared_ptr<const engine::AudioClip> _tapClip;
    unsigned long long _clickToken = 0;
};

}  // namespace game
