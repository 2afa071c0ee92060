#include "game/ads/AppLovin.h"

#include "engine/app/Engine.h"
#include "game/ads/ApplovinController.h"

namespace game {

void AppLovin::SetSdkKey(const std::string& key) {
    if (_plugin) _plugin->SetSdkKey(key);
}
void AppLovin::InitializeSdk() {
    if (_plugin) _plugin->InitializeSdk();
}
void AppLovin::SetUnityAdListener(const std::string& objectName) { _listener = objectName; }
void AppLovin::SetRewardedVideoUsername(const std::string& name) {
    if (_plugin) _plugin->SetRewardedVideoUsername(name);
}
void AppLovin::PreloadInterstitial() {
    if (_plugin) _plugin->PreloadInterstitial();
}
bool AppLovin::HasPreloadedInterstitial() { return _plugin && _plugin->HasPreloadedInterstitial(); }
void AppLovin::ShowInterstitial() {
    if (_plugin) _plugin->ShowInterstitial();
}
void AppLovin::LoadRewardedInterstitial() {
    if (_plugin) _plugin->LoadRewardedInterstitial();
}
bool AppLovin::IsIncentInterstitialReady() { return _plugin && _plugin->IsIncentInterstitialReady(); }
void AppLovin::ShowRewardedInterstitial() {
    if (_plugin) _plugin->ShowRewardedInterstitial();
}
void AppLovin::ShowAd(float x, float y) {
    if (_plugin) _plugin->ShowAd(x, y);
}

void AppLovin::SendEvent(const std::string& message) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    engine::GameObject* receiver = engine && !_listener.empty() ? engine->Find(_listener) : nullptr;
    if (auto* controller = receiver ? receiver->GetComponent<ApplovinController>() : nullptr)
        controller->onAppLovinEventReceived(message);
}

}  // namespace game
