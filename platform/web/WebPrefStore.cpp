#include "platform/web/WebPrefStore.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace platform {

namespace {
constexpr const char* KEPT_ELSEWHERE =
    "the game is open in another tab, which keeps the progress; this tab will not save";
bool g_takenOver = false;
WebPrefStore* g_current = nullptr;

bool PageLetsThisTabWrite() {
    // Settled by the page before main runs; a page that says nothing lets every tab write.
    return EM_ASM_INT({ return Module['wgWriter'] === false ? 0 : 1; }) != 0;
}
}  // namespace

WebPrefStore::WebPrefStore(std::string directory) : WebPrefStore(std::move(directory), PageLetsThisTabWrite()) {}

// A tab that does not write opens the folder read-only: no lock file, no damaged file moved aside,
// nothing the writing tab would not know of.
WebPrefStore::WebPrefStore(std::string directory, bool writer)
    : FilePrefStore(std::move(directory), writer ? Access::ReadWrite : Access::ReadOnly, Writes::InTheFrame),  // no threads here
      _writer(writer) {
    g_current = this;
    if (!_writer) {
        // An ordinary outcome (two tabs), not an error.
        engine::Log::Info(KEPT_ELSEWHERE);
        if (!Damage().empty())
            engine::Log::Info("preferences file " + Path() + " is damaged (" + Damage() +
                              "); left to the tab that keeps the progress");
        return;
    }
    // A damaged file was just moved aside: keep that, or the next visit would find it again.
    if (!DamagedCopy().empty()) Persist();
}

WebPrefStore::~WebPrefStore() {
    if (g_current == this) g_current = nullptr;
}

bool WebPrefStore::Writes() const { return _writer && !g_takenOver; }

bool WebPrefStore::Save() {
    if (!Writes()) return false;  // kept dirty: this tab's changes are its own
    const bool pending = Dirty();
    const bool saved = FilePrefStore::Save();
    if (pending && saved) Persist();
    return saved;
}

void WebPrefStore::SaveChanges() {
    if (Writes()) FilePrefStore::SaveChanges();
}

std::string WebPrefStore::SaveProblem() const { return Writes() ? FilePrefStore::SaveProblem() : KEPT_ELSEWHERE; }

bool WebPrefStore::SavesFail() const { return !Writes() || FilePrefStore::SavesFail(); }

void WebPrefStore::TakeOver() {
    if (Writes()) return;
    engine::Log::Info("playing here: the page reloads and takes the progress over");
    EM_ASM({
        if (Module['wgPlayHere']) Module['wgPlayHere']();
    });
}

void WebPrefStore::Persist() {
    // Defined by the page's progress.js, which keeps the folder in IndexedDB.
    EM_ASM({
        if (Module['wgPersist']) Module['wgPersist']();
    });
}

void WebPrefStore::TakenOver() {
    if (g_takenOver) return;
    g_takenOver = true;
    engine::Log::Info("another tab took the progress over; this tab will not save");
}

WebPrefStore* WebPrefStore::Current() { return g_current; }

}  // namespace platform

// The page's calls (progress.js).
extern "C" EMSCRIPTEN_KEEPALIVE void wg_progress_taken() { platform::WebPrefStore::TakenOver(); }

// Saves what the game holds, if anything changed, before the page is hidden or left.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_progress_flush() {
    if (platform::WebPrefStore* store = platform::WebPrefStore::Current()) store->Save();
}
