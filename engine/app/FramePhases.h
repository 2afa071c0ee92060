// What each phase of one engine frame took, for a frame report (the browser's worst frames).
// Measured only while a clock is set: a run with none reads no clock and times nothing.
#pragma once

namespace engine {

struct FramePhases {
    enum Phase {
        INPUT, STARTS, FIXED, UPDATE, ROUTINES, LATE, DRAW, END_OF_FRAME, DESTROY,
        SCENE_UNLOAD, SCENE_BUILD, GLYPH_WARM, SAVE, COUNT
    };
    using Clock = double (*)();  // milliseconds

    static const char* Name(int phase);

    double ms[COUNT] = {};
    bool sceneLoaded = false;  // this frame replaced the scene
};

}  // namespace engine
