#include "platform/web/WebPrefStore.h"

#include <emscripten/emscripten.h>

namespace platform {

WebPrefStore::WebPrefStore(std::string directory)
    : FilePrefStore(std::move(directory), Access::ReadWrite, Writes::InTheFrame) {  // no threads here
    // A damaged file was just moved aside: keep that, or the next visit would find it again.
    if (!DamagedCopy().empty()) Persist();
}

bool WebPrefStore::Save() {
    const bool pending = Dirty();
    const bool saved = FilePrefStore::Save();
    if (pending && saved) Persist();
    return saved;
}

void WebPrefStore::Persist() {
    // The page's start-up script mounts the folder and defines the push.
    EM_ASM({
        if (Module['wgPersist']) Module['wgPersist']();
    });
}

}  // namespace platform
