// Opens the desktop window backend from the window module beside the executable (or in
// ../lib/wordgame when installed). Headless runs never load it, nor SDL behind it.
#pragma once

#include <memory>
#include <string>

#include "engine/app/Backend.h"

namespace engine {
class Mixer;
}

namespace app {

struct WindowCloser {
    void (*close)(engine::Backend*) = nullptr;
    void operator()(engine::Backend* b) const {
        if (b && close) close(b);
    }
};
using WindowBackendPtr = std::unique_ptr<engine::Backend, WindowCloser>;

// Null with a reason when the module cannot be loaded or no window can be opened.
WindowBackendPtr OpenWindowBackend(int width, int height, engine::Mixer& mixer, std::string& error);

}  // namespace app
