// The --verbose log: when switched on, one information line per event worth following in a
// run (scene loads, panels shown and hidden, ad requests and results, coin balance changes),
// each led by the frame number. Off by default; costs one test when off.
#pragma once

#include "engine/core/Log.h"

namespace game {

class Verbose {
public:
    // Also follows the coin balance from then on.
    static void Enable();
    static bool Enabled() { return _enabled; }
    // "frame 31: <parts>" when enabled; the parts are formatted only then (see engine::Log).
    template <class... Parts>
    static void Line(const Parts&... parts) {
        if (_enabled) engine::Log::Info("frame ", Frame(), ": ", parts...);
    }

    // Tests: switched off again, the coin handler removed.
    static void ResetForTests();

private:
    static unsigned long long Frame();

    static inline bool _enabled = false;
    static inline unsigned long long _coinsHandler = 0;
};

}  // namespace game
