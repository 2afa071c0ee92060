// Hands a text to whatever the platform shares with: a phone browser's share sheet, or the
// clipboard. The platform installs its sharer at start-up; with none installed nothing is shared.
#pragma once

#include <string>

#include "engine/app/Backend.h"

namespace engine {

class Sharer {
public:
    enum class Outcome { Shared, Copied, Failed };
    virtual ~Sharer() = default;
    virtual Outcome Share(const std::string& text) = 0;
    // A text the player gives: what the clipboard holds, or what they type or paste when asked.
    // False when there is none.
    virtual bool Paste(std::string& text) = 0;

    // The installed sharer or nullptr. Not owned.
    static Sharer* Installed();
    static void Install(Sharer* sharer);
};

// Shares by putting the text on a backend's clipboard (the window, the headless run).
class ClipboardSharer final : public Sharer {
public:
    explicit ClipboardSharer(Backend& backend) : _backend(backend) {}
    Outcome Share(const std::string& text) override {
        return _backend.SetClipboardText(text) ? Outcome::Copied : Outcome::Failed;
    }
    bool Paste(std::string& text) override { return _backend.GetClipboardText(text); }

private:
    Backend& _backend;
};

}  // namespace engine
