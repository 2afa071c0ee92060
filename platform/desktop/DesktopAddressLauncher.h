// The desktop's address launcher: starts the system's opener (xdg-open) as its own process with
// the address as its one argument, never through a shell, and does not wait for the browser.
#pragma once

#include <string>

#include "engine/app/AddressLauncher.h"

namespace platform {

class DesktopAddressLauncher final : public engine::AddressLauncher {
public:
    // `program` is looked up on PATH; tests point it at a recorder.
    explicit DesktopAddressLauncher(std::string program = "xdg-open") : _program(std::move(program)) {}

    bool Launch(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace platform
