// The few slowest frames of a stretch of play, each with what its phases took and the scene it
// ended in, written out as lines a person reads ("where did that long frame go?"). Keeps a fixed
// number; does not time anything itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/FramePhases.h"

namespace engine {

class WorstFrames {
public:
    explicit WorstFrames(size_t keep = 8) : _keep(keep) {}

    // One frame: all its work, the engine's share by phase, and the rest (polling, presenting).
    void Add(uint64_t frame, double workMs, const FramePhases& phases, const std::string& scene);
    void Clear() { _frames.clear(); }
    // Slowest first, one line each: "frame 12 in MainScene: 21.3 ms (scene build 9.1, ...)".
    std::string Text() const;

private:
    struct Frame {
        uint64_t frame;
        double workMs;
        FramePhases phases;
        std::string scene;
    };
    size_t _keep;
    std::vector<Frame> _frames;  // in no order
};

}  // namespace engine
