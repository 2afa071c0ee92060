// The "GameSettings" asset: the daily reward amounts, the privacy policy link and the ad
// services' identifiers. Read-only at run time.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Json.h"
#include "game/content/AdsSettings.h"
#include "game/content/DailyRewardSetting.h"
#include "game/content/LeadersboardSetting.h"
#include "game/content/PrivatePolicySetting.h"

namespace game {

class ContentReader;

class GameSettings {
public:
    static constexpr const char* DEFAULT_NAME = "GameSettings";
    // Field names, for the authoring tools.
    static constexpr const char* IOS_APP_ID = "_iosAppId";
    static constexpr const char* DAILY_REWARD_SETTING = "_dailyRewardSetting";
    static constexpr const char* ADS_SETTINGS = "_adsSettings";
    static constexpr const char* PRIVATE_POLICY_SETTING = "_privatePolicySetting";
    // The store page the rating button opens; required, so a bad one shows at start, not at the tap.
    static constexpr const char* GOOGLE_PLAY_LINK = "_googlePlayLink";

    // The loaded asset named "GameSettings" of the current engine. Throws engine::FormatError
    // naming the file and the place when the content is malformed or breaks a rule of the check.
    static std::shared_ptr<const GameSettings> Default();

    // Reads the settings and records every problem in `reader`.
    static GameSettings Read(const engine::Json& document, ContentReader& reader);

    const std::string& IosAppId() const { return _iosAppId; }
    const game::DailyRewardSetting& DailyRewardSetting() const { return _dailyRewardSetting; }
    const game::AdsSettings& AdsSettings() const { return _adsSettings; }
    const AdmobSetting& IosAdmobSetting() const { return _adsSettings.iosAdmobSetting; }
    const AdmobSetting& AndroidAdmobSetting() const { return _adsSettings.androidAdmobSetting; }
    const game::PrivatePolicySetting& PrivatePolicySetting() const { return _privatePolicySetting; }
    const std::string& GooglePlayLink() const { return _googlePlayLink; }
    // Authored in our content though no game operation reads it.
    const std::optional<game::LeadersboardSetting>& LeadersboardSetting() const { return _leadersboardSetting; }

private:
    std::string _iosAppId;
    game::DailyRewardSetting _dailyRewardSetting;
    game::AdsSettings _adsSettings;
    game::PrivatePolicySetting _privatePolicySetting;
    std::string _googlePlayLink;
    std::optional<game::LeadersboardSetting> _leadersboardSetting;
};

}  // namespace game
