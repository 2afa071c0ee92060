// Shared set-up for the menu tests: the real menu scene in a harness, a scripted rewarded-video
// source, a recording address opener, and taps and drags on named objects through the touch path.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardedVideo.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/AddressOpener.h"
#include "tests/game/ui/RecordingOpener.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"

namespace menu_tests {

class ScriptedVideos final : public game::RewardedVideo::Source {
public:
    bool ready = false;
    int shown = 0;
    int coins = 5;
    bool Ready() override { return ready; }
    void Show() override { ++shown; }
    int Coins(int) override { return coins; }
    // The end of the video that is playing.
    void End(bool success) { game::RewardedVideo::Result().Raise(success, coins); }
};

using ui_tests::RecordingOpener;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RewardedVideo::Install(&videos);
        game::AddressOpener::Install(&opener);
    }
    void TearDown() override {
        game::RewardedVideo::Install(nullptr);
        game::RewardedVideo::Result().Clear();
        game::AddressOpener::Install(nullptr);
        harness.reset();
    }

    // A fresh run; `prepare` writes stored progress before the menu is built.
    template <class F>
    engine::Harness& OpenMenu(F&& prepare, engine::HarnessOptions options = {}) {
        harness.reset();
        harness = std::make_unique<engine::Harness>(std::move(options));
        game::RegisterGameScenes(harness->GetEngine());
        prepare();
        harness->GetEngine().LoadSceneNow(game::SceneNames::MAIN_MENU);
        harness->Step(30);  // every panel's show animation is over
        return *harness;
    }
    engine::Harness& OpenMenu() {
        return OpenMenu([] {});
    }

    engine::GameObject* Find(const std::string& name) const { return harness->GetEngine().Find(name); }
    engine::GameObject& Get(const std::string& name) const {
        engine::GameObject* g = Find(name);
        if (!g) throw std::runtime_error("no object named " + name);
        return *g;
    }
    static engine::Vector2 CentreOf(engine::GameObject& g) { return engine::RectTransform::Of(g).Quad().center; }
    void TapOn(const std::string& name) { harness->Tap(CentreOf(Get(name))); }
    // The first text label on the object or beneath it.
    std::string TextOf(const std::string& name) const {
        const auto* t = Get(name).GetComponentInChildren<engine::Text>(true);
        return t ? t->GetText() : "";
    }
    bool InteractableOf(const std::string& name) const {
        return Get(name).GetComponent<engine::Button>()->IsInteractable();
    }
    std::string SceneName() const { return harness->GetEngine().ActiveScene().Name(); }

    ScriptedVideos videos;
    RecordingOpener opener;
    std::unique_ptr<engine::Harness> harness;
};

}  // namespace menu_tests
