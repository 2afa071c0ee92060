// Every button of every scene is big enough for a thumb (48 dp on a 360 dp-wide phone, 144 px
// of the 1080-wide reference canvas), and the game scene's buttons stay clear of the columns
// where tiles run, so reaching for one never lands near a tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/Tile.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"

using namespace engine;

namespace {

constexpr float MIN_TARGET = 144.0f;

using Statics = game_tests::RunStatics;

template <class T>
std::vector<T*> Everywhere(Engine& e) {
    std::vector<T*> out;
    for (Scene* scene : {&e.ActiveScene(), &e.PersistentScene()})
        for (const auto& root : scene->Roots())
            if (root->IsAlive()) root->GetComponentsInChildren(out);
    return out;
}

}  // namespace

TEST(TouchTargets, EveryShownButtonIsAtLeast48dp) {
    struct Case {
        const char* scene;
        MyGame::GameContinueType continueType;
    };
    const Case cases[] = {{"Main", MyGame::GameContinueType::New},      {"Main", MyGame::GameContinueType::Continue},
                          {"MainMenu", MyGame::GameContinueType::New},  {"ContentError", MyGame::GameContinueType::New},
                          {"Panels", MyGame::GameContinueType::New},    {"PanelsInfo", MyGame::GameContinueType::New},
                          {"PanelsRating", MyGame::GameContinueType::New}, {"PanelsConsent", MyGame::GameContinueType::New}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.continueType == MyGame::GameContinueType::Continue ? " (continued)" : ""));
        Statics statics;
        Harness h;
        MyGame::LoadGameData request;
        request.GameContinueType = c.continueType;
        MyGame::GameManager::SetLoadGameData(request);
        game::RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(c.scene);
        h.StepSeconds(2);  // panels finish showing
        int seen = 0;
        for (Button* button : Everywhere<Button>(h.GetEngine())) {
            if (!button->IsActiveAndEnabled()) continue;
            ++seen;
            const ScreenQuad q = RectTransform::Of(button->GetGameObject()).Quad();
            EXPECT_GE(std::min(q.width, q.height), MIN_TARGET) << button->GetGameObject().Name();
        }
        EXPECT_GT(seen, 0) << "the scene shows no button: the case checks nothing";
    }
}

TEST(TouchTargets, TheGameScenesButtonsStayLeftOrRightOfEveryTileColumn) {
    Statics statics;
    Harness h;
    Engine& e = h.GetEngine();
    game::RegisterGameScenes(e);
    e.LoadSceneNow("Main");
    Camera* camera = Camera::Main(e);
    ASSERT_NE(camera, nullptr);
    float left = 1e9f, right = -1e9f;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        h.Step();
        for (BoxCollider2D* box : Everywhere<BoxCollider2D>(e)) {
            if (!box->GetGameObject().GetComponent<game::Tile>()) continue;
            const Vector3 p = box->GetTransform().Position();
            const Vector2 half = box->Size() * 0.5f;
            left = std::min(left, camera->WorldToScreenPoint({p.x - half.x, p.y, 0}).x);
            right = std::max(right, camera->WorldToScreenPoint({p.x + half.x, p.y, 0}).x);
        }
    }
    ASSERT_LT(left, right) << "no tile came";
    for (Button* button : Everywhere<Button>(e)) {
        if (!button->IsActiveAndEnabled()) continue;
        const ScreenQuad q = RectTransform::Of(button->GetGameObject()).Quad();
        const float bl = q.center.x - q.width * 0.5f, br = q.center.x + q.width * 0.5f;
        EXPECT_TRUE(br <= left || bl >= right)
            << button->GetGameObject().Name() << " spans " << bl << ".." << br << ", tiles run over " << left << ".." << right;
    }
}
