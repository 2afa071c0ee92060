// The browser backend: the page's #canvas drawn with WebGL, its backing store kept at CSS size
// times the device pixel ratio so a phone's picture is sharp; touches and the mouse through the
// engine's touch path; sound through Web Audio; hidden pages run no frames and play no sound.
// Screenshots are the browser's business: SaveScreenshot says so.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebInput.h"

namespace engine {
class Mixer;
}

namespace platform {

class WebBackend final : public engine::Backend {
public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Creates the drawing context, then (a task apart on a slow phone's page) readies it and hooks
    // up input. False with a reason without WebGL.
    bool Open(std::string& error);
    bool Init(std::string& error);
    void SetMixer(engine::Mixer* mixer);
    int GlVersion() const { return _renderer.Version(); }
    // True once after the page came back from hidden.
    bool TakeResumed();

    const char* Name() const override { return "web"; }
    bool PollEvents(std::vector<engine::InputEvent>& out) override;
    int ScreenWidth() const override { return _width; }
    int ScreenHeight() const override { return _height; }
    bool IsVisible() const override { return _visible; }
    bool PlaysSound() const override { return _soundOpen; }
    void Present(const engine::DrawList& list) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    double Seconds() const override;

    // Browser callbacks; public only so the C callbacks can reach them.
    WebInput& Input() { return _input; }
    void VisibilityChanged(bool visible);
    void FocusLost() { _input.Signal(engine::InputEvent::Type::FocusLost); }
    // The browser's back gesture, for the page to pass on (see wordgame_back): the game pauses.
    void RequestBack() { _input.Signal(engine::InputEvent::Type::Back); }
    // The backend the page's calls reach; null when none is running.
    static WebBackend* Running() { return _running; }
    // The page covers the game (a phone turned sideways shows a picture asking to turn it back):
    // the game pauses as when hidden.
    void SetCovered(bool covered);

private:
    void UpdateSize();

    WebGlRenderer _renderer;
    WebInput _input;
    WebAudio _audio;
    engine::Mixer* _mixer = nullptr;
    int _width = 1, _height = 1;
    bool _visible = true;
    bool _hidden = false, _covered = false;  // what _visible is made of
    bool _resumed = false;
    bool _presented = false;
    bool _soundOpen = true;
    static inline WebBackend* _running = nullptr;
};

}  // namespace platform
