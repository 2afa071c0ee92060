#include "platform/web/WebAddressLauncher.h"

#include <emscripten/emscripten.h>

namespace platform {

bool WebAddressLauncher::Launch(const std::string& url) {
    // A popup blocker may refuse outside a tap; window.open then returns null.
    return EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener') !== null ? 1 : 0; }, url.c_str()) != 0;
}

}  // namespace platform
