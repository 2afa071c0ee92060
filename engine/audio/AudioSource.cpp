#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::SetVolume(float v) { _volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

void AudioSource::Awake() {
    if (_playOnAwake) Play();
}

void AudioSource::Play() { StartVoice(_clip, _volume); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    StartVoice(clip, _volume * scale);
}

void AudioSource::StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip || clip->Samples().empty()) return;
    Engine& e = GetGameObject().GetEngine();
    if (Mixer* mixer = e.Audio()) mixer->Play(clip, volume, _voicing);
    const float rate = std::isfinite(_voicing.rate) ? std::clamp(_voicing.rate, Mixer::MIN_RATE, Mixer::MAX_RATE) : 1.0f;
    _playingUntil = std::max(_playingUntil, e.TimeInfo().time + static_cast<double>(clip->Length() / rate));
}

bool AudioSource::IsPlaying() const { return GetGameObject().GetEngine().TimeInfo().time < _playingUntil; }

}  // namespace engine
