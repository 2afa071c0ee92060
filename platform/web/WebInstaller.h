// The browser's install offer: the page keeps the `beforeinstallprompt` event it was given (and
// drops it on `appinstalled`); the game asks whether one is kept and shows it on a tap.
#pragma once

#include "engine/app/Installer.h"

namespace platform {

class WebInstaller final : public engine::Installer {
public:
    bool Offered() const override;
    void Prompt() override;
};

}  // namespace platform
