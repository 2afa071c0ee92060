// What a platform gives the engine: events in, a picture and sound out, a wall clock for pacing.
// The engine never includes a backend; `app/main.cpp` picks one and hands it to App.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace engine {

struct AudioMix;  // engine/audio: interleaved output of the mixer

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    // Appends the events since the last call. Returns false when the player asked to quit.
    virtual bool PollEvents(std::vector<InputEvent>& out) = 0;
    // Drawable size in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // False while the window is hidden or minimised: the loop then runs no frames.
    virtual bool IsVisible() const { return true; }
    // False when nobody sees frames as they come (headless without rendering): the loop then
    // builds draw lists only for screenshots.
    virtual bool ShowsEveryFrame() const { return true; }
    // Draws a finished, sorted frame.
    virtual void Present(const DrawList& list) = 0;
    // Writes the last presented frame as a PNG. Returns false with a reason on failure.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // Hands the backend mono float samples at `sampleRate` to play; the headless backend drops them.
    virtual void QueueAudio(const float* samples, int count, int sampleRate) {
        (void)samples; (void)count; (void)sampleRate;
    }
    // False when sound was asked for and no device plays it: the game shows its sound as off.
    virtual bool PlaysSound() const { return true; }
    // Seconds since some fixed point, for pacing real-time frames.
    virtual double Seconds() const = 0;
    // Puts text on the system clipboard; false where there is none.
    virtual bool SetClipboardText(const std::string& text) {
        (void)text;
        return false;
    }
    // What the system clipboard holds; false where there is none or it holds no text.
    virtual bool GetClipboardText(std::string& text) {
        (void)text;
        return false;
    }
};

}  // namespace engine
