// The ad services' identifiers and pacing as authored; the ads manager takes its own values.
#pragma once

#include <string>

#include "game/content/AdmobSetting.h"

namespace game {

struct IntRange {
    int x = 0;  // minimum
    int y = 0;  // maximum
};

struct AdsSettings {
    std::string iosPlatformAppId;
    std::string androidPlatformAppId;
    AdmobSetting iosAdmobSetting;
    AdmobSetting androidAdmobSetting;
    IntRange minAndMaxGameOversBetweenInterstitialAds;
    IntRange minAndMaxGameOversBetweenVideoAds;
    float videoAdsFrequency = 0.0f;  // share of video ads, 0 to 1
};

}  // namespace game
