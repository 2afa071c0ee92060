// The entry points of the window module: the executable loads the SDL backend (and with it SDL
// and the window system's libraries) only when a window is wanted, so headless runs start
// without them. Plain C names, looked up with dlsym.
#include <cstdio>
#include <string>

#include "platform/sdl/SdlBackend.h"

extern "C" {

// A ready backend drawing into a new window and playing `mixer`, or null with the reason in
// `error` (at most `errorSize` bytes, terminated).
__attribute__((visibility("default"))) engine::Backend* wordgame_open_window(int width, int height,
                                                                            engine::Mixer* mixer, char* error,
                                                                            int errorSize) {
    auto* backend = new platform::SdlBackend(width, height);
    std::string reason;
    if (!backend->Init(reason)) {
        if (error && errorSize > 0) std::snprintf(error, static_cast<size_t>(errorSize), "%s", reason.c_str());
        delete backend;
        return nullptr;
    }
    backend->SetMixer(mixer);
    return backend;
}

__attribute__((visibility("default"))) void wordgame_close_window(engine::Backend* backend) { delete backend; }

}  // extern "C"
