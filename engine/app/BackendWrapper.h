// A backend on top of another that hands every call on to it: the base of the input wrappers
// (bots, scripted input, recording, replay), which override PollEvents and little else.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Backend.h"

namespace engine {

class BackendWrapper : public Backend {
public:
    explicit BackendWrapper(Backend& inner) : _inner(inner) {}

    const char* Name() const override { return _inner.Name(); }
    bool PollEvents(std::vector<InputEvent>& out) override { return _inner.PollEvents(out); }
    int ScreenWidth() const override { return _inner.ScreenWidth(); }
    int ScreenHeight() const override { return _inner.ScreenHeight(); }
    bool IsVisible() const override { return _inner.IsVisible(); }
    bool ShowsEveryFrame() const override { return _inner.ShowsEveryFrame(); }
    void Present(const DrawList& list) override { _inner.Present(list); }
    bool SaveScreenshot(const std::string& path, std::string& error) override { return _inner.SaveScreenshot(path, error); }
    void QueueAudio(const float* samples, int count, int sampleRate) override { _inner.QueueAudio(samples, count, sampleRate); }
    double Seconds() const override { return _inner.Seconds(); }
    bool SetClipboardText(const std::string& text) override { return _inner.SetClipboardText(text); }
    bool GetClipboardText(std::string& text) override { return _inner.GetClipboardText(text); }

protected:
    Backend& Inner() const { return _inner; }

private:
    Backend& _inner;
};

}  // namespace engine
