// The platform's address opener: on the desktop it starts the system's opener (xdg-open) as its
// own process with the address as its one argument, never through a shell, and does not wait
// for the browser. In the web build it only logs the address.
#pragma once

#include <string>

#include "game/ui/AddressOpener.h"

namespace game {

class DesktopAddressOpener final : public AddressOpener {
public:
    // `program` is looked up on PATH; tests point it at a recorder.
    explicit DesktopAddressOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

protected:
    bool Launch(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace game
