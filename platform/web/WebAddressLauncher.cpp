#include "platform/web/WebAddressLauncher.h"

#include <emscripten/emscripten.h>

namespace platform {

bool WebAddressLauncher::Launch(const std::string& url) {
    // A popup blocker may refuse outside a tap; window.open then returns null.
    return EM_ASM_INT({
        var tab = window.open(UTF8ToString($0), '_blank');
        if (!tab) return 0;
        tab.opener = null;
        return 1;
    }, url.c_str()) != 0;
}

}  // namespace platform
