/*
 * Turns a phase number into its word by indexing a table kept in enum order; a number outside 0 to
 * COUNT-1 gives "?".
 */
#include "engine/app/FramePhases.h"

namespace engine {

const char* FramePhases::Name(int phase) {
    static const char* const NAMES[COUNT] = {"input", "starts", "fixed", "update", "routines", "late", "draw",
                                             "end of frame", "destroy", "scene unload", "scene build",
                                             "glyph warm", "save"};
    return phase >= 0 && phase < COUNT ? NAMES[phase] : "?";
}

}  // namespace engine
