#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace platform {

SdlAudio::~SdlAudio() { Close(); }

namespace {

// The sound library under SDL writes a line of its own to standard error for every device it
// tries and cannot open (nine on a machine with none). The one line that matters is ours.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (_saved < 0) return;
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

}  // namespace

bool SdlAudio::Open(std::string& error) {
    if (_device != 0) return true;
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = engine::AUDIO_SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: short enough that a tap and its click feel together
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (_device == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (_mixer) _mixer->SetLock(this);
    SDL_PauseAudioDevice(_device, _paused ? 1 : 0);
    return true;
}

void SdlAudio::Close() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);  // waits for a running callback to return
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_mixer) _mixer->SetLock(nullptr);
}

void SdlAudio::SetMixer(engine::Mixer* mixer) {
    Lock();
    engine::Mixer* const old = _mixer;
    _mixer = mixer;
    Unlock();
    if (old && old != mixer) old->SetLock(nullptr);
    if (mixer) mixer->SetLock(_device != 0 ? this : nullptr);
}

void SdlAudio::SetPaused(bool paused) {
    _paused = paused;
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SdlAudio::Lock() {
    if (_device != 0) SDL_LockAudioDevice(_device);
}

void SdlAudio::Unlock() {
    if (_device != 0) SDL_UnlockAudioDevice(_device);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    // SDL holds the device lock around this call, which is what Mixer's lock relies on.
    auto* const audio = static_cast<SdlAudio*>(self);
    if (!audio->_mixer) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    audio->_mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace platform
