// Short vibrations of the device. The platform installs its vibrator at start-up; with none
// installed (the desktop, headless runs) nothing vibrates and CanVibrate() is false.
#pragma once

namespace engine {

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool CanVibrate() const = 0;
    virtual void Vibrate(int milliseconds) = 0;

    // The installed vibrator or nullptr. Not owned.
    static Haptics* Installed();
    static void Install(Haptics* haptics);
    // Hands a vibration to the installed vibrator, if any.
    static void Pulse(int milliseconds);
    static bool Available();
};

}  // namespace engine
