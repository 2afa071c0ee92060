#include "platform/web/WebSharer.h"

#include <emscripten/emscripten.h>

namespace platform {

engine::Sharer::Outcome WebSharer::Share(const std::string& text) {
    // Called inside the tap's event, as both browser calls require.
    const int how = EM_ASM_INT({
        var text = UTF8ToString($0);
        if (navigator.share && (!navigator.canShare || navigator.canShare({text: text}))) {
            navigator.share({text: text}).catch(function() {});
            return 1;
        }
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).catch(function(e) { console.error('copy failed: ' + e); });
            return 2;
        }
        return 0;
    }, text.c_str());
    return how == 1 ? Outcome::Shared : how == 2 ? Outcome::Copied : Outcome::Failed;
}

}  // namespace platform
