// Shared set-up for the ads tests: a harness whose first scene holds the run's singletons with
// the ads manager, its two controllers and the stand-in network, in the mode the test asks for;
// every static event and the stand-in's mode are reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/app/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdCard.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RunSingletons.h"
#include "tests/game/RunStatics.h"

namespace ads_tests {

class AdsTest : public ::testing::Test {
protected:
    void TearDown() override { Reset(); }
    void Reset() {
        harness.reset();
        results.clear();
        game_tests::ResetRunStatics();
        game::StandInAdNetwork::SetMode(game::StandInAdNetwork::Mode::Ready);
    }

    engine::Harness& Start(game::StandInAdNetwork::Mode mode = game::StandInAdNetwork::Mode::Ready,
                           std::unique_ptr<engine::PrefStore> prefs = nullptr) {
        Reset();
        game::StandInAdNetwork::SetMode(mode);
        engine::HarnessOptions options;
        options.prefs = std::move(prefs);
        harness = std::make_unique<engine::Harness>(std::move(options));
        engine::Engine& e = harness->GetEngine();
        game::RegisterGameScenes(e);
        e.RegisterScene("Ads", [&e](engine::Scene&) { game::BuildRunSingletons(e, 5); });
        e.LoadSceneNow("Ads");
        harness->Step();  // the controllers start
        // A player past the first games, for whom the network has interstitials.
        MyGame::GameManager::SetTOTAL_GAME_COUNT(game::StandInAdNetwork::NEW_PLAYER_GAMES + 1);
        // Every request due, unless a test sets a cadence (the content's is 3).
        game::AdsManager::Instance()->showAdGameOverCounter = 1;
        AdResult.Add([this](bool success, int rewarded) { results.emplace_back(success, rewarded); });
        return *harness;
    }

    static game::AdsManager& Ads() { return *game::AdsManager::Instance(); }
    static game::AdCard& Card() { return *game::StandInAdNetwork::Instance()->Card(); }
    static engine::Button& CloseButton() {
        return *Card().GetGameObject().Find("CloseButton")->GetComponent<engine::Button>();
    }
    void TapClose() { harness->Tap(engine::RectTransform::Of(CloseButton().GetGameObject()).Quad().center); }

    static inline game::AdsManager::RewardedAdResult& AdResult = game::AdsManager::AdResult;
    std::vector<std::pair<bool, int>> results;
    std::unique_ptr<engine::Harness> harness;
};

}  // namespace ads_tests
