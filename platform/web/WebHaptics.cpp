#include "platform/web/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace platform {

bool WebHaptics::CanVibrate() const {
    return EM_ASM_INT({ return (typeof navigator !== 'undefined' && 'vibrate' in navigator) ? 1 : 0; }) != 0;
}

void WebHaptics::Vibrate(int milliseconds) {
    // Refused without a recent tap or by the user's settings: a vibration is only ever a nicety.
    EM_ASM({ try { navigator.vibrate($0); } catch (e) {} }, milliseconds);
}

bool PagePrefersReducedMotion() {
    return EM_ASM_INT({
        return (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches) ? 1 : 0;
    }) != 0;
}

bool PagePrefersMoreContrast() {
    return EM_ASM_INT({ return (window.matchMedia && window.matchMedia('(prefers-contrast: more)').matches) ? 1 : 0; }) != 0;
}

}  // namespace platform
