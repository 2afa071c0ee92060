// The --verbose log: when switched on, one information line per event worth following in a
// run (scene loads, panels shown and hidden, ad requests and results, coin balance changes),
// each led by the frame number. Off by default; costs one test when off.
#pragma once

#include <string>

namespace game {

class Verbose {
public:
    // Also follows the coin balance from then on.
    static void Enable();
    static bool Enabled() { return _enabled; }
    // "frame 31: <text>" when enabled.
    static void Line(const std::string& text);

    // Tests: switched off again, the coin handler removed.
    static void ResetForTests();

private:
    static inline bool _enabled = false;
    static inline unsigned long long _coinsHandler = 0;
};

}  // namespace game
