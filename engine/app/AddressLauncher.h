// Hands a web address to the system's browser. The platform installs its launcher at start-up;
// with none installed nothing is opened. Checks nothing itself: callers pass checked addresses.
#pragma once

#include <string>

namespace engine {

class AddressLauncher {
public:
    virtual ~AddressLauncher() = default;

    // Returns whether the address was handed on; failures are logged.
    virtual bool Launch(const std::string& url) = 0;

    // The installed launcher or nullptr. Not owned.
    static AddressLauncher* Installed();
    static void Install(AddressLauncher* launcher);
};

}  // namespace engine
