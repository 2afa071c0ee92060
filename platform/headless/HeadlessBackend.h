// A backend without a window, for tests, benchmarks and the --headless run: events come from a
// script, time is whatever the caller says, frames are drawn by the software rasterizer only
// when rendering is enabled (or a screenshot is asked for), sound is counted and dropped.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/render/Rasterizer.h"

namespace platform {

class HeadlessBackend final : public engine::Backend {
public:
    explicit HeadlessBackend(int width = 1080, int height = 1920);

    const char* Name() const override { return "headless"; }
    bool PollEvents(std::vector<engine::InputEvent>& out) override;
    int ScreenWidth() const override { return _width; }
    int ScreenHeight() const override { return _height; }
    bool IsVisible() const override { return _visible; }
    bool ShowsEveryFrame() const override { return _renderEnabled; }
    void Present(const engine::DrawList& list) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    void QueueAudio(const float* samples, int count, int sampleRate) override;
    double Seconds() const override { return _seconds; }
    // A clipboard of its own, so runs and tests can read what was copied.
    bool SetClipboardText(const std::string& text) override {
        _clipboard = text;
        return true;
    }
    bool GetClipboardText(std::string& text) override {
        text = _clipboard;
        return !text.empty();
    }
    const std::string& ClipboardText() const { return _clipboard; }

    // The script: events handed out by the next PollEvents, in the order pushed.
    void Push(const engine::InputEvent& event) { _pending.push_back(event); }
    // The next PollEvents reports that the player asked to quit.
    void RequestQuit() { _quit = true; }
    void SetVisible(bool visible) { _visible = visible; }
    void AdvanceSeconds(double dt) { _seconds += dt; }
    void SetSeconds(double t) { _seconds = t; }

    // With rendering on, every Present draws the frame at once; with it off (the default),
    // Present only keeps the commands, and a screenshot draws them when asked.
    void SetRenderEnabled(bool enabled) { _renderEnabled = enabled; }
    bool RenderEnabled() const { return _renderEnabled; }
    // The last presented frame as a picture (drawn now if it has not been yet).
    const engine::Image& Frame();

    int PresentCount() const { return _presents; }
    const engine::DrawList& LastList() const { return _last; }
    long long QueuedSampleCount() const { return _samples; }
    int LastSampleRate() const { return _sampleRate; }

private:
    void RenderLast();

    int _width, _height;
    bool _visible = true, _quit = false, _renderEnabled = false, _frameCurrent = false;
    double _seconds = 0.0;
    std::deque<engine::InputEvent> _pending;
    engine::DrawList _last;
    engine::Rasterizer _rasterizer;
    engine::Image _frame;
    int _presents = 0;
    long long _samples = 0;
    int _sampleRate = 0;
    std::string _clipboard;
};

}  // namespace platform
