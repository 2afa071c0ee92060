// AdMob identifiers of one build; kept for the authoring tools, read by no game operation.
#pragma once

#include <string>

namespace game {

struct AdmobSetting {
    bool enable = false;
    std::string interstitialId;
    std::string admobRewardedId;
};

}  // namespace game
