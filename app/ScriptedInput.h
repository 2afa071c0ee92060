// Taps and key chords given on the command line, each at a frame, fed to the engine through the
// same input path a finger and a keyboard use, on top of a real backend (headless or the
// window). A tap is a touch down at its frame and up at the next, on the centre of a named
// object of the live scene or on a point of the screen; a chord's keys go down at its frame in
// the order given and up at the next in the reverse order. Frames count as the engine does:
// frame 1 is the first frame run.
#pragma once

#include <string>
#include <vector>

#include "engine/app/BackendWrapper.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

struct ScriptedTap {
    std::string given;  // as typed, for messages
    std::string target;  // an object's name, or a path "Parent/Child" ending at it; empty for a point
    engine::Vector2 point;  // screen pixels from the top-left corner, as a screenshot shows them
    long long frame = 0;
};

struct ScriptedChord {
    std::string given;
    std::vector<engine::Key> keys;
    long long frame = 0;
};

// "NAME@FRAME", "PATH@FRAME" or "X,Y@FRAME". False with the reason otherwise.
bool ParseTap(const std::string& text, ScriptedTap& out, std::string& error);
// "KEY+KEY@FRAME", e.g. "Escape@30" or "LCtrl+R@120".
bool ParseChord(const std::string& text, ScriptedChord& out, std::string& error);
// Parses a whole frame number of 1 or more.
bool ParseFrame(const std::string& text, long long& frame);

// The first object, in the order the scene tree prints, that is active and whose name (or the
// names of it and its parents, for a path) is `target`: the active scene first, then the
// objects kept across loads. Null when none is.
engine::GameObject* FindLiveObject(engine::Engine& engine, const std::string& target);

class ScriptedInputBackend final : public engine::BackendWrapper {
public:
    ScriptedInputBackend(engine::Backend& inner, engine::Engine& engine, std::vector<ScriptedTap> taps,
                         std::vector<ScriptedChord> chords);
    // Empty while every tap found its target; else what was missing, at which frame.
    const std::string& Failure() const { return _failure; }

    bool PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    struct Release {
        long long frame;
        engine::InputEvent event;
    };
    bool Press(const ScriptedTap& tap, long long frame, std::vector<engine::InputEvent>& out);
    int FreeFinger() const;

    engine::Engine& _engine;
    std::vector<ScriptedTap> _taps;
    std::vector<ScriptedChord> _chords;
    std::vector<Release> _releases;  // ups and key releases waiting for their frame
    std::string _failure;
};

}  // namespace app
