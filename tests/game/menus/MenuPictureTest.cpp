// The menu as a player sees it, drawn by the software rasterizer at two phone sizes: known places
// have known colours (the background, the gold price pill of a locked tile, the reward card).
// With WG_PICTURES_DIR set, the frames are also written there as PNG files to look at; without it,
// the phone-sized ones are compared with the pictures docs/ keeps.
#include <cstdlib>
#include <string>

#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/CategoriesPanel.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/SharedUIManager.h"
#include "tests/app/KeptPicture.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

using game::ResourceManager;
using MyGame::GameManager;
namespace Menu = game::MainMenuScene;

struct Rgb {
    int r, g, b;
};

class MenuPictureTest : public menu_tests::MenuTest {
protected:
    engine::Image Shot(const std::string& name) {
        engine::Rasterizer rasterizer(1);
        engine::Image image;
        rasterizer.Draw(harness->GetEngine().LastDrawList(), image);
        // The phone-sized frames are the pictures docs/ keeps, without the size in their names.
        const std::string phone = "-540x960";
        const bool kept = name.size() > phone.size() && name.compare(name.size() - phone.size(), phone.size(), phone) == 0;
        const std::string keptName = name.substr(0, name.size() - phone.size()) + ".png";
        if (const char* dir = std::getenv("WG_PICTURES_DIR")) {
            std::string error;
            EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + name + ".png", image, error)) << error;
            if (kept) {
                EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + keptName, image, error)) << error;
            }
        } else if (kept) {
            wgtest::ExpectLikeKeptPicture(image, keptName);
        }
        return image;
    }
    // The colour at a point given in screen pixels with the origin bottom-left, as the touch path uses.
    static Rgb At(const engine::Image& image, engine::Vector2 p) {
        const uint8_t* px = image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
        return {px[0], px[1], px[2]};
    }
    static void ExpectNear(Rgb got, Rgb want, const std::string& where) {
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 24)
            << where << ": got " << got.r << "," << got.g << "," << got.b;
    }
    engine::Vector2 Centre(const std::string& path) const {
        engine::GameObject* g = harness->GetEngine().Find(path.substr(0, path.find('/')));
        if (path.find('/') != std::string::npos) g = g->Find(path.substr(path.find('/') + 1));
        return engine::RectTransform::Of(*g).Quad().center;
    }
};

TEST_F(MenuPictureTest, TheMenuTheListTheLocksThePopUpAndTheRewardAtTwoSizes) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        engine::HarnessOptions options;
        options.screenWidth = w;
        options.screenHeight = h;
        videos.ready = true;
        OpenMenu([] { ResourceManager::SetCoins(120); GameManager::SetPendingRewardValue(25); }, std::move(options));
        const engine::Image reward = Shot("menu-daily-reward-" + size);
        ExpectNear(At(reward, Centre("DailyRewardPanel/Card/Halo") + engine::Vector2{0.0f, 100.0f * w / 1080.0f}),
                   {250, 140, 51}, size + " the reward card's gift halo");

        TapOn(Menu::DOUBLE_BUTTON);
        videos.End(true);
        harness->Step(45);  // the coins tumble and start to fly to the counter
        Shot("menu-coin-burst-" + size);
        harness->StepSeconds(2.0);
        const engine::Image menu = Shot("menu-" + size);
        ExpectNear(At(menu, {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.02f}), {42, 34, 114},
                   size + " background");

        TapOn(Menu::CATEGORIES_BUTTON);
        harness->Step(30);
        Shot("menu-categories-" + size);
        auto* list = Get(Menu::CATEGORY_LIST).GetComponent<engine::ScrollRect>();
        list->SetOffset(list->MaxOffset());
        harness->Step(2);
        const engine::Image locked = Shot("menu-categories-scrolled-" + size);
        ExpectNear(At(locked, Centre("Category Ocean/LockBadge/PricePill") + engine::Vector2{0.0f, -30.0f * w / 1080.0f}),
                   {255, 197, 61}, size + " the price pill of a locked tile");

        TapOn("Category Ocean");  // 250 diamonds; the balance is 120 + 50
        harness->Step(30);
        EXPECT_TRUE(game::SharedUIManager::PopUpPanel()->Showing());
        Shot("menu-not-enough-diamonds-" + size);

        harness->Tap(engine::RectTransform::Of(game::SharedUIManager::PopUpPanel()->Buttons()[0]->GetGameObject())
                         .Quad()
                         .center);
        harness->Step(30);
        EXPECT_FALSE(game::SharedUIManager::PopUpPanel()->Showing()) << size << ": \"Ok\" closes it";
        // Today's quiz won: the button dims and says so.
        ResourceManager::CompleteDailyQuiz();
        harness->GetEngine().LoadScene(game::SceneNames::MAIN_MENU);
        harness->Step(40);
        const engine::Image spent = Shot("menu-daily-quiz-done-" + size);
        const Rgb face = At(spent, Centre(Menu::DAILY_BUTTON) + engine::Vector2{300.0f * w / 1080.0f, 0.0f});
        EXPECT_LT(face.r, 200) << size << ": the spent quiz's face is dimmed, not coral";
    }
}

}  // namespace
