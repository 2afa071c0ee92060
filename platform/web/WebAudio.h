// The mixer's samples through Web Audio: an AudioContext at the mixer's rate whose script node
// pulls mono floats from the mixer on the page's own thread, so no lock is needed. Browsers keep
// sound locked until a gesture, so the context is made (and resumed) on the first touchend,
// pointerup or key press (Chromium does not count touchstart as a gesture). Suspended again
// while the page is hidden.
#pragma once

namespace engine {
class Mixer;
}

namespace platform {

class WebAudio {
public:
    ~WebAudio();
    // False when the browser has no Web Audio: the game then plays silent.
    bool Open(engine::Mixer* mixer);
    void SetPaused(bool paused);
    // Called by the script node: fills `out` with `count` samples.
    void Pull(float* out, int count);

private:
    engine::Mixer* _mixer = nullptr;
    bool _open = false;
};

}  // namespace platform
