// Shares through the phone's share sheet where the browser has one (the Web Share API), and
// otherwise copies to the clipboard. Both answer later; the outcome says which was asked for.
#pragma once

#include "engine/app/Sharer.h"

namespace platform {

class WebSharer final : public engine::Sharer {
public:
    Outcome Share(const std::string& text) override;
    // The page asks for the text (a prompt the player pastes into): reading the clipboard itself
    // would need a permission and an answer that comes later.
    bool Paste(std::string& text) override;
};

}  // namespace platform
