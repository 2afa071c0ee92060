// The SDL audio device: 44100 Hz float mono, pulled by SDL's callback thread from an
// engine::Mixer. It is also the mixer's lock, so the main thread's Play never races the callback.
// Does not own the mixer; without one, or without a device, it plays silence.
#pragma once

#include <SDL_audio.h>

#include <string>

#include "engine/audio/Mixer.h"

namespace platform {

class SdlAudio final : public engine::AudioLock {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Returns false with a reason when no device opens; the game then runs silent.
    bool Open(std::string& error);
    void Close();
    bool IsOpen() const { return _device != 0; }
    // The mixer must stay alive until it is replaced, detached (null) or this device closes.
    void SetMixer(engine::Mixer* mixer);
    // Stops the callback altogether (window minimised); voices keep their place.
    void SetPaused(bool paused);

    void Lock() override;
    void Unlock() override;

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    engine::Mixer* _mixer = nullptr;
    bool _paused = false;
};

}  // namespace platform
