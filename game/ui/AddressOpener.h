// Opens web addresses (the store page, the privacy policy) in the player's browser. Only http
// and https addresses are passed on; anything else is refused with an error in the log, so no
// content or stored value can make the game open a file or start a program. The platform's
// opener is used unless another one is installed (tests install a recording fake).
#pragma once

#include <string>

namespace game {

class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // Returns whether the address was handed to the opener.
    bool OpenAddress(const std::string& url);

    // An http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(const std::string& url);

    // The installed opener, or the platform's own.
    static AddressOpener& Current();
    // Not owned; nullptr goes back to the platform's opener.
    static void Install(AddressOpener* opener);

protected:
    // Receives checked addresses only.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace game
