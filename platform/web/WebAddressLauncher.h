// Opens a web address in a new browser tab, away from the game's page (no opener link back).
#pragma once

#include "engine/app/AddressLauncher.h"

namespace platform {

class WebAddressLauncher final : public engine::AddressLauncher {
public:
    bool Launch(const std::string& url) override;
};

}  // namespace platform
