#include "game/menus/DailyRewardPanel.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardedVideo.h"
#include "game/hud/ICoinBlashEffectListener.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

ICoinBlashEffectListener* FindListener(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    for (const auto& c : object.Components())
        if (auto* listener = dynamic_cast<ICoinBlashEffectListener*>(c.get()); listener && c->IsActiveAndEnabled())
            return listener;
    for (const auto& child : object.Children())
        if (ICoinBlashEffectListener* listener = FindListener(*child)) return listener;
    return nullptr;
}

ICoinBlashEffectListener* FindListener(engine::Engine& e) {
    for (engine::Scene* scene : {&e.ActiveScene(), &e.PersistentScene()})
        for (const auto& root : scene->Roots())
            if (ICoinBlashEffectListener* listener = FindListener(*root)) return listener;
    return nullptr;
}

}  // namespace

void DailyRewardPanel::SetCoins(int value) {
    _coins = value;
    if (engine::Text* text = _coinsTxt.Get()) text->SetText(std::to_string(value));
}

void DailyRewardPanel::Awake() {
    if (engine::Button* collect = _collectBtn.Get()) collect->onClick.Add(this, &DailyRewardPanel::OnClickCollect);
    if (engine::Button* twice = _doubleBtn.Get()) twice->onClick.Add(this, &DailyRewardPanel::OnClickDouble);
}

void DailyRewardPanel::OnDestroy() { RewardedVideo::Result().Remove(this, &DailyRewardPanel::AdsManager_AdResult); }

void DailyRewardPanel::Show(bool animate, Callback completed) {
    if (!MyGame::GameManager::HasPendingDailyReward())
        throw engine::InvalidOperationError("DailyRewardPanel: no daily reward is pending");
    SetCoins(MyGame::GameManager::PendingRewardValue());
    if (engine::Button* twice = _doubleBtn.Get()) twice->GetGameObject().SetActive(RewardedVideo::Ready());
    ShowHidable::Show(animate, std::move(completed));
}

void DailyRewardPanel::OnClickCollect() {
    // A second tap while the panel closes finds nothing pending: no second burst.
    if (!MyGame::GameManager::HasPendingDailyReward()) return;
    ShowCoinCollectEffect(MyGame::GameManager::PendingRewardValue());
    MyGame::GameManager::GetReward(false);
    Hide(true);
}

void DailyRewardPanel::OnClickDouble() {
    // One handler however often the button is tapped, so one video pays once.
    RewardedVideo::Result().Remove(this, &DailyRewardPanel::AdsManager_AdResult);
    RewardedVideo::Result().Add(this, &DailyRewardPanel::AdsManager_AdResult);
    RewardedVideo::Show();
}

void DailyRewardPanel::AdsManager_AdResult(bool isSuccess, int) {
    RewardedVideo::Result().Remove(this, &DailyRewardPanel::AdsManager_AdResult);
    if (!isSuccess) {
        // The single amount stays on offer; the player learns why nothing happened.
        if (engine::Text* message = _messageTxt.Get()) message->SetText(RewardedVideo::NOT_WATCHED);
        return;
    }
    if (!MyGame::GameManager::HasPendingDailyReward()) return;
    ShowCoinCollectEffect(2 * MyGame::GameManager::PendingRewardValue());
    MyGame::GameManager::GetReward(true);
    Hide(true);
}

void DailyRewardPanel::ShowCoinCollectEffect(int coins) {
    ICoinBlashEffectListener* listener = FindListener(GetGameObject().GetEngine());
    if (!listener) return;
    const engine::Vector3 at = GetTransform().Position();
    listener->CollectCoins(std::clamp(coins, MIN_BURST, MAX_BURST), {at.x, at.y});
}

}  // namespace game
