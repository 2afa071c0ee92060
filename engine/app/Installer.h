// Installs the game as an app where the platform offers it (a browser that can add the page to
// the home screen). The platform sets its installer at start-up; with none there is no offer, and
// the game shows nothing of it.
#pragma once

namespace engine {

class Installer {
public:
    virtual ~Installer() = default;
    // True while the platform offers installation; the offer can come and go at any time.
    virtual bool Offered() const = 0;
    // Opens the platform's install prompt. Called inside the tap, as browsers require; the offer
    // is used up by it.
    virtual void Prompt() = 0;

    // The platform's installer or nullptr. Not owned.
    static Installer* Current();
    static void SetCurrent(Installer* installer);
};

}  // namespace engine
