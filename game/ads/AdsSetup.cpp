#include "game/ads/AdsSetup.h"

#include <algorithm>
#include <cctype>

#include "game/content/ContentReader.h"

namespace game {

namespace {

using Json = engine::Json;
using R = ContentReader;

AdsManager::AD_NETWORK ReadNetwork(const Json& parent, const char* key, const Place& place, R& reader) {
    AdsManager::AD_NETWORK network = AdsManager::AD_NETWORK::Platform;
    const std::string text = reader.Text(parent, key, place);
    if (!text.empty() && !ParseAdNetwork(text, network))
        reader.Problem(R::Field(place, key), "expected \"Platform\", \"Admob\" or \"Applovin\", found \"" + text + "\"");
    return network;
}

int ReadAtLeast(const Json& parent, const char* key, const Place& place, int least, R& reader) {
    const int v = reader.Int(parent, key, place);
    if (parent.Contains(key) && v < least) reader.Problem(R::Field(place, key), "must be " + std::to_string(least) + " or more");
    return v;
}

}  // namespace

std::shared_ptr<const AdsSetup> AdsSetup::Default() { return LoadAsset<AdsSetup>(DEFAULT_NAME); }

AdsSetup AdsSetup::Read(const Json& document, R& reader) {
    AdsSetup s;
    if (const Json* manager = reader.Object(document, "AdsManager", "")) {
        const Place at = "AdsManager";
        s.rewardedUnit = ReadNetwork(*manager, "rewardedUnit", at, reader);
        s.getRewarded = ReadAtLeast(*manager, "getRewarded", at, 0, reader);
        s.adGameOverUnit = ReadNetwork(*manager, "adGameOverUnit", at, reader);
        s.showAdGameOverCounter = ReadAtLeast(*manager, "showAdGameOverCounter", at, 1, reader);
    }
    if (const Json* applovin = reader.Object(document, "ApplovinController", "")) {
        const Place at = "ApplovinController";
        s.sdkKey = reader.Text(*applovin, "SDK_KEY", at);
        const bool wellFormed = std::all_of(s.sdkKey.begin(), s.sdkKey.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_';
        });
        if (applovin->Contains("SDK_KEY") && (s.sdkKey.size() != SDK_KEY_LENGTH || !wellFormed))
            reader.Problem(R::Field(at, "SDK_KEY"), "expected " + std::to_string(SDK_KEY_LENGTH) +
                                                        " letters, digits and underscores, found " +
                                                        std::to_string(s.sdkKey.size()) + " characters");
        s.checkRewardedAdRate = ReadAtLeast(*applovin, "checkRewardedAdRate", at, 1, reader);
    }
    if (const Json* platform = reader.Object(document, "PlatformAds", "")) s.isTestMode = reader.Bool(*platform, "isTestMode", "PlatformAds");
    return s;
}

}  // namespace game
