// The page has no window module: the web build has its own backend.
#ifndef __EMSCRIPTEN__
#include "WindowBackend.h"

#include <dlfcn.h>

#include "Paths.h"

namespace app {

namespace {
using OpenFn = engine::Backend* (*)(int, int, engine::Mixer*, char*, int);
using CloseFn = void (*)(engine::Backend*);
constexpr const char* MODULE_NAME = "wordgame-window.so";
}  // namespace

WindowBackendPtr OpenWindowBackend(int width, int height, engine::Mixer& mixer, std::string& error) {
    const std::string dir = ExecutableDirectory();
    void* module = nullptr;
    std::string reason;
    for (const std::string& path : {dir + "/" + MODULE_NAME, dir + "/../lib/wordgame/" + MODULE_NAME}) {
        // Never closed: the audio thread and SDL's own handlers live in it until exit.
        if ((module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))) break;
        if (reason.empty()) reason = dlerror();
    }
    if (!module) {
        error = "the window module is missing or broken: " + reason;
        return nullptr;
    }
    const auto open = reinterpret_cast<OpenFn>(dlsym(module, "wordgame_open_window"));
    const auto close = reinterpret_cast<CloseFn>(dlsym(module, "wordgame_close_window"));
    if (!open || !close) {
        error = "the window module lacks its entry points";
        return nullptr;
    }
    char reasonBuffer[512] = {};
    engine::Backend* backend = open(width, height, &mixer, reasonBuffer, static_cast<int>(sizeof reasonBuffer));
    if (!backend) {
        error = reasonBuffer;
        return nullptr;
    }
    return WindowBackendPtr(backend, WindowCloser{close});
}

}  // namespace app
#endif
