// The browser's vibration call (navigator.vibrate), where the page has one: phones' browsers
// mostly do, desktop ones and iOS Safari do not. Also what the page says the player prefers
// about motion and contrast.
#pragma once

#include "engine/app/Haptics.h"

namespace platform {

class WebHaptics final : public engine::Haptics {
public:
    bool CanVibrate() const override;
    void Vibrate(int milliseconds) override;
};

// The page's prefers-reduced-motion: reduce and prefers-contrast: more.
bool PagePrefersReducedMotion();
bool PagePrefersMoreContrast();

}  // namespace platform
