#include "game/ui/AddressOpener.h"

#include <cctype>

#include "engine/app/AddressLauncher.h"
#include "engine/core/Log.h"

namespace game {
namespace {

AddressOpener* s_installed = nullptr;

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Hands checked addresses to whatever launcher the platform installed.
class PlatformAddressOpener final : public AddressOpener {
protected:
    bool Launch(const std::string& url) override {
        engine::AddressLauncher* launcher = engine::AddressLauncher::Installed();
        if (!launcher) {
            engine::Log::Info("Opening addresses is not available in this build: " + url);
            return false;
        }
        return launcher->Launch(url);
    }
};

}  // namespace

bool AddressOpener::IsWebAddress(const std::string& url) {
    size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool AddressOpener::OpenAddress(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Error("Refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return Launch(url);
}

AddressOpener& AddressOpener::Current() {
    static PlatformAddressOpener platform;
    return s_installed ? *s_installed : platform;
}

void AddressOpener::Install(AddressOpener* opener) { s_installed = opener; }

}  // namespace game
