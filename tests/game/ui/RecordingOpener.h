// An address opener that records what it was asked to open, so no test ever starts a browser.
#pragma once

#include <string>
#include <vector>

#include "game/ui/AddressOpener.h"

namespace ui_tests {

class RecordingOpener final : public game::AddressOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace ui_tests
