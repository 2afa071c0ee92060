#include "game/content/GameSettings.h"

#include "game/content/ContentReader.h"

namespace game {
namespace {

using Json = engine::Json;
using R = ContentReader;

AdmobSetting ReadAdmob(const Json& parent, const char* key, const Place& place, R& reader) {
    AdmobSetting s;
    const Json* json = reader.Object(parent, key, place);
    if (!json) return s;
    const Place at = R::Field(place, key);
    s.enable = reader.Bool(*json, "enable", at);
    s.interstitialId = reader.Text(*json, "interstitialId", at);
    s.admobRewardedId = reader.Text(*json, "admobRewardedId", at);
    return s;
}

IntRange ReadRange(const Json& parent, const char* key, const Place& place, R& reader) {
    IntRange r;
    const Json* json = reader.Object(parent, key, place);
    if (!json) return r;
    const Place at = R::Field(place, key);
    r.x = reader.Int(*json, "x", at);
    r.y = reader.Int(*json, "y", at);
    if (json->Contains("x") && json->Contains("y") && r.x > r.y)
        reader.Problem(at, "minimum " + std::to_string(r.x) + " is above maximum " + std::to_string(r.y));
    return r;
}

AdsSettings ReadAds(const Json& json, const Place& at, R& reader) {
    AdsSettings s;
    s.iosPlatformAppId = reader.Text(json, "iosPlatformAppId", at);
    s.androidPlatformAppId = reader.Text(json, "androidPlatformAppId", at);
    s.iosAdmobSetting = ReadAdmob(json, "iosAdmobSetting", at, reader);
    s.androidAdmobSetting = ReadAdmob(json, "androidAdmobSetting", at, reader);
    s.minAndMaxGameOversBetweenInterstitialAds = ReadRange(json, "minAndMaxGameOversBetweenInterstitialAds", at, reader);
    s.minAndMaxGameOversBetweenVideoAds = ReadRange(json, "minAndMaxGameOversBetweenVideoAds", at, reader);
    s.videoAdsFrequency = reader.Number(json, "videoAdsFrequency", at);
    if (s.videoAdsFrequency < 0.0f || s.videoAdsFrequency > 1.0f)
        reader.Problem(R::Field(at, "videoAdsFrequency"), "expected a share from 0 to 1");
    return s;
}

DailyRewardSetting ReadDailyReward(const Json& json, const Place& at, R& reader) {
    DailyRewardSetting s;
    s.enable = reader.Bool(json, "enable", at);
    const Json* rewards = reader.List(json, "rewards", at);
    if (!rewards) return s;
    const Place place = R::Field(at, "rewards");
    bool anyPositive = false;
    for (size_t i = 0; i < rewards->Size(); ++i) {
        s.rewards.push_back(reader.IntValue((*rewards)[i], R::Item(place, i)));
        anyPositive = anyPositive || s.rewards.back() > 0;
    }
    // The draw of the waiting reward repeats until it finds an amount above 0.
    if (!anyPositive) reader.Problem(place, "needs at least one amount above 0");
    return s;
}

bool IsWebAddress(const std::string& text) { return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0; }

PrivatePolicySetting ReadPrivatePolicy(const Json& json, const Place& at, R& reader) {
    PrivatePolicySetting s;
    s.enable = reader.Bool(json, "enable", at);
    s.url = reader.Text(json, "url", at);
    // The address goes to the platform's opener: only web addresses belong there.
    if (s.enable && json.Contains("url") && json.Find("url")->IsText() && !IsWebAddress(s.url))
        reader.Problem(R::Field(at, "url"), "expected an http or https address");
    return s;
}

}  // namespace

std::shared_ptr<const GameSettings> GameSettings::Default() { return LoadAsset<GameSettings>(DEFAULT_NAME); }

GameSettings GameSettings::Read(const Json& document, R& reader) {
    GameSettings s;
    if (!document.IsObject()) {
        reader.Problem("", "expected an object");
        return s;
    }
    s._iosAppId = reader.Text(document, IOS_APP_ID, "");
    if (const Json* j = reader.Object(document, DAILY_REWARD_SETTING, ""))
        s._dailyRewardSetting = ReadDailyReward(*j, DAILY_REWARD_SETTING, reader);
    if (const Json* j = reader.Object(document, ADS_SETTINGS, "")) s._adsSettings = ReadAds(*j, ADS_SETTINGS, reader);
    if (const Json* j = reader.Object(document, PRIVATE_POLICY_SETTING, ""))
        s._privatePolicySetting = ReadPrivatePolicy(*j, PRIVATE_POLICY_SETTING, reader);
    s._googlePlayLink = reader.Text(document, GOOGLE_PLAY_LINK, "");
    if (document.Contains(GOOGLE_PLAY_LINK) && document.Find(GOOGLE_PLAY_LINK)->IsText() && !IsWebAddress(s._googlePlayLink))
        reader.Problem(GOOGLE_PLAY_LINK, "expected the store page as an http or https address");
    if (const Json* j = reader.Object(document, "_leadersboardSetting", "", false)) {
        game::LeadersboardSetting l;
        l.enable = reader.Bool(*j, "enable", "_leadersboardSetting");
        l.leadersboardId = reader.Text(*j, "leadersboardId", "_leadersboardSetting");
        s._leadersboardSetting = l;
    }
    return s;
}

}  // namespace game
