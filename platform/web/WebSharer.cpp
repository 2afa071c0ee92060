#include "platform/web/WebSharer.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>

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

bool WebSharer::Paste(std::string& text) {
    // A wasm32 address fits the int the call returns.
    char* given = reinterpret_cast<char*>(static_cast<uintptr_t>(EM_ASM_INT({
        var answer = window.prompt('Paste your progress code');
        if (!answer) return 0;
        var size = lengthBytesUTF8(answer) + 1;
        var at = _malloc(size);
        stringToUTF8(answer, at, size);
        return at;
    })));
    if (!given) return false;
    text = given;
    std::free(given);
    return !text.empty();
}

}  // namespace platform
