// A sound source on an object: a clip, a volume and a voicing (playback rate and a level factor),
// played as one-shot voices through the engine's mixer (nothing happens when the engine has
// none). Reports itself playing for the clip's length at its rate, in game time. No 3D
// attenuation, no looping.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    // 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float v);
    // The rate (pitch) and level factor of the voices it starts from now on.
    Voicing GetVoicing() const { return _voicing; }
    void SetVoicing(Voicing voicing) { _voicing = voicing; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Plays the source's clip at its volume; nothing without a clip.
    void Play();
    // Plays another clip once at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // True until the longest sound it started has run its length in game time.
    bool IsPlaying() const;

    void Awake() override;

private:
    void StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    Voicing _voicing;
    bool _playOnAwake = false;
    double _playingUntil = -1.0;
};

}  // namespace engine
