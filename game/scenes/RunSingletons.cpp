#include "game/scenes/RunSingletons.h"

#include "engine/app/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/content/GameSettings.h"
#include "game/templates/AdCardTemplate.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/templates/SaveProblemNoticeTemplate.h"
#include "game/templates/SharedPanelsTemplate.h"
#include "game/common/AudioManager.h"
#include "game/common/ScreenShotManager.h"

namespace game {

namespace {

// Once per run: the network first, so both controllers find it installed when they start.
void BuildAds(engine::Engine& e) {
    if (AdsManager::Instance()) return;
    const auto setup = AdsSetup::Default();
    const auto settings = GameSettings::Default();

    engine::GameObject* networkObject = e.CreateGameObject("StandInAdNetwork");
    networkObject->AddComponent<StandInAdNetwork>()->SetCard(&BuildAdCard(*networkObject));

    auto* manager = e.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    manager->rewardedUnit = setup->rewardedUnit;
    manager->getRewarded = setup->getRewarded;
    manager->adGameOverUnit = setup->adGameOverUnit;
    manager->showAdGameOverCounter = setup->showAdGameOverCounter;

    auto* platform = e.CreateGameObject("PlatformAds")->AddComponent<PlatformAds>();
    platform->PLATFORM_ANDROID_ID = settings->AdsSettings().androidPlatformAppId;
    platform->PLATFORM_IOS_ID = settings->AdsSettings().iosPlatformAppId;
    platform->isTestMode = setup->isTestMode;

    // It keeps no single instance of its own, so it is built only here, and it must stay to
    // hear the plugin.
    engine::GameObject* applovinObject = e.CreateGameObject(ApplovinController::OBJECT_NAME);
    applovinObject->DontDestroyOnLoad();
    auto* applovin = applovinObject->AddComponent<ApplovinController>();
    applovin->SDK_KEY = setup->sdkKey;
    applovin->checkRewardedAdRate = setup->checkRewardedAdRate;
}

}  // namespace

void BuildRunSingletons(engine::Engine& e, int coinRewardForWord) {
    e.CreateGameObject("GameManager")->AddComponent<MyGame::GameManager>();
    e.CreateGameObject("ResourceManager")->AddComponent<ResourceManager>()->SetCoinRewardForWord(coinRewardForWord);
    e.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    e.CreateGameObject("ScreenShotManager")->AddComponent<ScreenShotManager>();
    BuildSharedPanels(e);
    BuildSaveProblemNotice(e);
    BuildAds(e);
}

}  // namespace game
