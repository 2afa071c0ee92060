// Our interface to the AppLovin ad plugin, shaped as the plugin is: static operations on the
// default zone, and results that come back only as text messages delivered to the scene object
// named with SetUnityAdListener (its ApplovinController). An implementation is installed
// behind the statics; without one every operation does nothing and nothing is ready.
#pragma once

#include <string>

namespace game {

class AppLovinPlugin {
public:
    virtual ~AppLovinPlugin() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetRewardedVideoUsername(const std::string& name) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasPreloadedInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual bool IsIncentInterstitialReady() const = 0;
    virtual void ShowRewardedInterstitial() = 0;
    virtual void ShowAd(float x, float y) = 0;
};

class AppLovin {
public:
    // Banner positions.
    static constexpr float AD_POSITION_CENTER = -10000.0f;
    static constexpr float AD_POSITION_BOTTOM = -50000.0f;

    static void Install(AppLovinPlugin* plugin) { _plugin = plugin; }
    static AppLovinPlugin* Installed() { return _plugin; }

    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static void SetUnityAdListener(const std::string& objectName);
    static void SetRewardedVideoUsername(const std::string& name);
    static void PreloadInterstitial();
    static bool HasPreloadedInterstitial();
    static void ShowInterstitial();
    static void LoadRewardedInterstitial();
    static bool IsIncentInterstitialReady();
    static void ShowRewardedInterstitial();
    static void ShowAd(float x, float y);

    // For implementations: hands `message` to the listening object's ApplovinController, if
    // that object exists now.
    static void SendEvent(const std::string& message);

private:
    static inline AppLovinPlugin* _plugin = nullptr;
    static inline std::string _listener;
};

}  // namespace game
