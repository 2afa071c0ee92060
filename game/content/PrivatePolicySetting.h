// The privacy policy link shown on the consent panel.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include <string>

namespace game {

struct PrivatePolicySetting {
    bool enable = false;  // the panel shows its privacy policy button only when true
    std::string url;
};

}  // namespace game
