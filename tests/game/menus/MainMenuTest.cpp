// The menu scene through the touch path: the category list and its locks, buying a category,
// starting games, the daily quiz button, dragging the list, and the privacy-policy link.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/CategoriesPanel.h"
#include "game/menus/CategoryTileUI.h"
#include "game/menus/CoinsText.h"
#include "game/menus/UIManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

using game::PrefManager;
using game::ResourceManager;
using MainMenu::CategoriesPanel;
namespace Menu = game::MainMenuScene;

// Daily reward already collected, so nothing covers the menu.
void NoRewardPending() { MyGame::GameManager::GetReward(false); }

class MainMenuTest : public menu_tests::MenuTest {
protected:
    CategoriesPanel& OpenList() {
        TapOn(Menu::CATEGORIES_BUTTON);
        harness->Step(30);
        CategoriesPanel* list = MainMenu::UIManager::Instance()->CategoriesPanel();
        EXPECT_TRUE(list->Showing());
        return *list;
    }
    engine::ScrollRect& List() const { return *Get(Menu::CATEGORY_LIST).GetComponent<engine::ScrollRect>(); }
    // Scrolls so the tile lies wholly in the list's view, as a player's drag would leave it.
    void ScrollTo(const std::string& category) {
        engine::ScrollRect& list = List();
        engine::GameObject& tile = Get(CategoriesPanel::TILE_NAME_PREFIX + category);
        const float top = -engine::RectTransform::Of(tile).AnchoredPosition().y;
        list.SetOffset(std::min(top, list.MaxOffset()));
        harness->Step();
    }
    void TapTile(const std::string& category) { TapOn(CategoriesPanel::TILE_NAME_PREFIX + category); }
    bool BadgeShown(const std::string& category) const {
        return Get(CategoriesPanel::TILE_NAME_PREFIX + category).Find("LockBadge")->ActiveSelf();
    }
    std::string LevelShown(const std::string& category) const {
        const engine::GameObject* level = Get(CategoriesPanel::TILE_NAME_PREFIX + category).Find("Level");
        return level->ActiveSelf() ? level->GetComponent<engine::Text>()->GetText() : "";
    }
    std::string CounterShown() const {
        return Get("CategoriesPanel").Find("Header/CoinChip/Coins")->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(MainMenuTest, TheListHoldsEveryCategoryInOrderWithItsLevelOrItsLock) {
    OpenMenu([] {
        NoRewardPending();
        PrefManager::SetInt("Level_Colours", 4);
        // A stored lock on a category that does not start locked means nothing.
        PrefManager::SetInt(std::string(game::PrefKeys::IS_LOCKED_PREFIX) + "Animals", 1);
    });
    const CategoriesPanel& list = OpenList();
    const auto categories = ResourceManager::Categories();
    ASSERT_EQ(list.Tiles().size(), categories->size());
    ASSERT_GE(list.Tiles().size(), 16u);
    for (size_t i = 0; i < categories->size(); ++i) {
        const game::Category& c = (*categories)[i];
        const MainMenu::CategoryTileUI* tile = list.Tiles()[i].Get();
        EXPECT_EQ(tile->Category().name, c.name) << "in list order";
        EXPECT_EQ(TextOf(CategoriesPanel::TILE_NAME_PREFIX + c.name), c.name);
        EXPECT_EQ(BadgeShown(c.name), c.preLocked) << c.name;
        if (c.preLocked) {
            EXPECT_EQ(LevelShown(c.name), "") << c.name;
            EXPECT_EQ(Get(CategoriesPanel::TILE_NAME_PREFIX + c.name).Find("LockBadge/PricePill/Price")
                          ->GetComponent<engine::Text>()->GetText(),
                      std::to_string(c.lockDetails.value));
        } else {
            EXPECT_EQ(LevelShown(c.name), c.name == "Colours" ? "Level 4" : "Level 1") << c.name;
        }
    }
}

TEST_F(MainMenuTest, BuyingWithExactlyThePriceLeavesNothingAndKeepsThePlayerInTheList) {
    OpenMenu([] {
        NoRewardPending();
        ResourceManager::SetCoins(100);  // the price of "Clothes"
    });
    OpenList();
    ScrollTo("Clothes");
    TapTile("Clothes");
    EXPECT_EQ(ResourceManager::Coins(), 0);
    EXPECT_FALSE(ResourceManager::IsCategoryLocked("Clothes"));
    // The unlock is seen: the badge opens out and goes, the level label pops in.
    EXPECT_TRUE(BadgeShown("Clothes")) << "on its way out";
    EXPECT_EQ(LevelShown("Clothes"), "Level 1");
    engine::GameObject& tile = Get(std::string(CategoriesPanel::TILE_NAME_PREFIX) + "Clothes");
    harness->StepSeconds(MainMenu::CategoryTileUI::UNLOCK_SECONDS * 0.3);
    EXPECT_GT(tile.Find("LockBadge")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(tile.Find("Level")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NE(CounterShown(), "0") << "the counter counts down";
    EXPECT_NE(CounterShown(), "100");
    harness->StepSeconds(MainMenu::CategoryTileUI::UNLOCK_SECONDS);
    EXPECT_FALSE(BadgeShown("Clothes"));
    EXPECT_EQ(tile.Find("Level")->GetTransform().LocalScale().x, 1.0f);
    harness->StepSeconds(0.8);
    EXPECT_EQ(CounterShown(), "0");
    harness->Step(2);
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU) << "buying starts no game";
    // The next tap plays it.
    TapTile("Clothes");
    harness->Step();
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN);
    EXPECT_EQ(MyGame::GameManager::LoadGameData().id, "Clothes");
}

TEST_F(MainMenuTest, OneCoinShortExplainsInThePopUpAndChangesNothing) {
    OpenMenu([] {
        NoRewardPending();
        ResourceManager::SetCoins(99);
    });
    OpenList();
    ScrollTo("Clothes");
    TapTile("Clothes");
    game::PopUpPanel* popUp = game::SharedUIManager::PopUpPanel();
    ASSERT_TRUE(popUp->Showing());
    EXPECT_EQ(popUp->MViewModel().Title, "Diamonds?");
    EXPECT_EQ(popUp->MViewModel().Message,
              "You don't have enough diamonds to Unlock this Category.Keep Playing to collect Diamonds");
    ASSERT_EQ(popUp->MViewModel().Buttons.size(), 1u);
    EXPECT_EQ(ResourceManager::Coins(), 99);
    EXPECT_TRUE(ResourceManager::IsCategoryLocked("Clothes"));
    EXPECT_TRUE(BadgeShown("Clothes"));
    harness->Step(30);
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU);
}

TEST_F(MainMenuTest, EachChoiceRequestsItsGame) {
    struct Case {
        const char* what;
        std::string category;  // empty: a menu button
        const char* button;
        MyGame::GameLevelType type;
    } const cases[] = {
        {"random game", "", Menu::RANDOM_BUTTON, MyGame::GameLevelType::Level},
        {"daily quiz", "", Menu::DAILY_BUTTON, MyGame::GameLevelType::DailyChallenge},
        {"an unlocked category", "Sports", nullptr, MyGame::GameLevelType::Level},
    };
    for (const Case& c : cases) {
        OpenMenu(NoRewardPending);
        if (c.button) {
            TapOn(c.button);
        } else {
            OpenList();
            ScrollTo(c.category);
            TapTile(c.category);
        }
        harness->Step();
        EXPECT_EQ(SceneName(), game::SceneNames::MAIN) << c.what;
        const MyGame::LoadGameData& data = MyGame::GameManager::LoadGameData();
        EXPECT_EQ(data.GameContinueType, MyGame::GameContinueType::New) << c.what;
        EXPECT_EQ(data.GameLevelType, c.type) << c.what;
        EXPECT_EQ(data.id, c.category) << c.what;
        EXPECT_FALSE(game::SharedUIManager::LoadingPanel()->Showing()) << c.what << ": no loading screen";
    }
}

TEST_F(MainMenuTest, ADragOverTheListScrollsItAndStartsNoGame) {
    OpenMenu(NoRewardPending);
    OpenList();
    const engine::Vector2 start = CentreOf(Get(std::string(CategoriesPanel::TILE_NAME_PREFIX) + "Countries"));
    harness->TouchDown(start);
    harness->Step();
    for (int i = 1; i <= 12; ++i) {
        harness->TouchMove(start + engine::Vector2{0.0f, 50.0f * static_cast<float>(i)});
        harness->Step();
    }
    harness->TouchUp(start + engine::Vector2{0.0f, 600.0f});
    harness->StepSeconds(2.0);
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU);
    EXPECT_GT(List().Offset(), 500.0f);
    EXPECT_LE(List().Offset(), List().MaxOffset());
    // The header covers tiles scrolled under it and takes their taps.
    const engine::Vector2 underHeader = CentreOf(*Get("CategoriesPanel").Find("Header/Title"));
    harness->Tap(underHeader);
    harness->Step();
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU);
    // Back to the menu.
    TapOn(Menu::BACK_BUTTON);
    harness->Step(30);
    EXPECT_FALSE(MainMenu::UIManager::Instance()->CategoriesPanel()->Showing());
}

TEST_F(MainMenuTest, TheDailyQuizButtonIsSpentAfterAWonQuizUntilTheNextMenuAfterMidnight) {
    engine::HarnessOptions options;
    options.now = {2024, 3, 3, 23, 59, 0};
    OpenMenu(
        [] {
            NoRewardPending();
            ResourceManager::CompleteDailyQuiz();
        },
        std::move(options));
    EXPECT_FALSE(InteractableOf(Menu::DAILY_BUTTON));
    EXPECT_TRUE(Get(Menu::DAILY_BUTTON).ActiveInHierarchy()) << "still there, visibly spent";
    EXPECT_EQ(TextOf(Menu::DAILY_BUTTON + std::string()), "\uF5E0");
    TapOn(Menu::DAILY_BUTTON);
    harness->Step();
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU);
    // Midnight passes while the menu is on screen: the button keeps its state.
    harness->Clock().AdvanceSeconds(120.0);
    harness->Step(5);
    EXPECT_FALSE(InteractableOf(Menu::DAILY_BUTTON));
    // The next time the panel is enabled (a new menu), the new day's quiz is there.
    harness->GetEngine().LoadScene(game::SceneNames::MAIN_MENU);
    harness->Step(3);
    EXPECT_TRUE(InteractableOf(Menu::DAILY_BUTTON));
}

TEST_F(MainMenuTest, ASpentDailyQuizSaysToTheMinuteWhenTheNextOneComes) {
    engine::HarnessOptions options;
    options.now = {2024, 3, 3, 21, 30, 0};
    OpenMenu(
        [] {
            NoRewardPending();
            ResourceManager::CompleteDailyQuiz();
        },
        std::move(options));
    const auto detail = [this] { return Get(Menu::DAILY_BUTTON).Find("Detail")->GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(detail(), "Next quiz in 2 h 30 min");
    harness->Clock().AdvanceSeconds(61.0);
    harness->Step();
    EXPECT_EQ(detail(), "Next quiz in 2 h 29 min") << "updated each minute while the menu is open";
    harness->Clock().AdvanceSeconds(2 * 3600.0 + 28 * 60.0 + 20.0);  // 23:59:21
    harness->Step();
    EXPECT_EQ(detail(), "Next quiz in 1 min");
    harness->Clock().AdvanceSeconds(60.0);
    harness->Step();
    EXPECT_EQ(detail(), "A new quiz is ready");
    EXPECT_FALSE(InteractableOf(Menu::DAILY_BUTTON)) << "the button keeps its rule";
}

// On a 390-pixel-wide phone (the narrowest the list meets) the title keeps clear of the coin
// chip and the cards keep 16 dp or more from the screen's edges.
TEST_F(MainMenuTest, TheCategoryListFitsANarrowPhone) {
    engine::HarnessOptions options;
    options.screenWidth = 390;
    options.screenHeight = 844;
    OpenMenu([] { NoRewardPending(); }, std::move(options));
    OpenList();
    const auto span = [this](engine::GameObject& g) {
        const engine::ScreenQuad q = engine::RectTransform::Of(g).Quad();
        return std::pair{q.center.x - q.width * 0.5f, q.center.x + q.width * 0.5f};
    };
    engine::GameObject& header = *Get("CategoriesPanel").Find("Header");
    const auto title = span(*header.Find("Title"));
    const auto chip = span(*header.Find("CoinChip"));
    const float perUnit = (title.second - title.first) / engine::RectTransform::Of(*header.Find("Title")).SizeDelta().x;
    const float titleText = header.Find("Title")->GetComponent<engine::Text>()->PreferredWidth() * perUnit;
    EXPECT_LT(title.first + titleText, chip.first) << "the title runs under the coin chip";
    const float dp = 390.0f / 360.0f;
    for (const auto& child : Get("Content").Children()) {
        if (!child->ActiveSelf()) continue;
        const auto card = span(*child);
        EXPECT_GE(card.first, 16.0f * dp) << child->Name();
        EXPECT_LE(card.second, 390.0f - 16.0f * dp) << child->Name();
    }
}

TEST_F(MainMenuTest, TheMenuButtonsAreAThumbWideAndThePrivacyLinkOpensSafely) {
    OpenMenu(NoRewardPending);
    for (const char* name : {Menu::RANDOM_BUTTON, Menu::CATEGORIES_BUTTON, Menu::DAILY_BUTTON, Menu::PRIVACY_BUTTON,
                             Menu::REWARD_BUTTON, "SoundButton", "RatingButton"}) {
        const engine::ScreenQuad q = engine::RectTransform::Of(Get(name)).Quad();
        EXPECT_GE(std::min(q.width, q.height), 144.0f) << name;
    }
    TapOn(Menu::PRIVACY_BUTTON);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("https://", 0), 0u) << opener.opened[0];
    TapOn("RatingButton");
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN_MENU);
}

TEST_F(MainMenuTest, OnAnyScreenShapeTheMenuKeepsItsButtonsApartAndOnScreen) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1000, 1000}, std::pair{720, 1600}}) {
        engine::HarnessOptions options;
        options.screenWidth = w;
        options.screenHeight = h;
        OpenMenu(NoRewardPending, std::move(options));
        std::vector<engine::Rect> seen;
        for (const char* name : {Menu::RANDOM_BUTTON, Menu::CATEGORIES_BUTTON, Menu::DAILY_BUTTON, Menu::PRIVACY_BUTTON,
                                 Menu::REWARD_BUTTON, "SoundButton", "RatingButton", "CoinChip", "TitleRush"}) {
            const engine::Rect r = engine::RectTransform::Of(Get(name)).ScreenRect();
            const std::string where = std::string(name) + " at " + std::to_string(w) + "x" + std::to_string(h);
            EXPECT_GE(r.x, 0.0f) << where;
            EXPECT_GE(r.y, 0.0f) << where;
            EXPECT_LE(r.XMax(), static_cast<float>(w)) << where;
            EXPECT_LE(r.YMax(), static_cast<float>(h)) << where;
            for (const engine::Rect& other : seen)
                EXPECT_FALSE(r.x < other.XMax() && other.x < r.XMax() && r.y < other.YMax() && other.y < r.YMax())
                    << where << " overlaps another";
            seen.push_back(r);
        }
    }
}

// The shipped content with two categories of our own: one that does not start locked but carries
// a price, and one that does.
std::filesystem::path ContentWithPrices() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("wg-menu-prices-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(engine::Harness::DefaultContentDir()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
    // A word stands in one category only.
    const nlohmann::json free = {"CAT", "DOG", "COW", "PIG", "HEN", "FOX", "OWL", "BAT"};
    const nlohmann::json paid = {"SUN", "SKY", "SEA", "ICE", "FOG", "DEW", "MUD", "OAK"};
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, locked, price, words] :
         {std::tuple{"Free", false, 500, free}, std::tuple{"Paid", true, 40, paid}})
        list.push_back({{"name", name}, {"icon", "paw"}, {"iconCodepoint", "F3E9"}, {"preLocked", locked},
                        {"lockDetails", {{"type", "Coins"}, {"value", price}}}, {"words", words}});
    std::ofstream(dir / "Categories.json") << nlohmann::json{{"categories", list}}.dump(2);
    return dir;
}

TEST_F(MainMenuTest, ACategoryThatDoesNotStartLockedNeverShowsTheBadgeWhateverItsPrice) {
    const std::filesystem::path content = ContentWithPrices();
    engine::HarnessOptions options;
    options.contentDir = content.string();
    OpenMenu(
        [] {
            NoRewardPending();
            PrefManager::SetInt(std::string(game::PrefKeys::IS_LOCKED_PREFIX) + "Free", 1);
            ResourceManager::SetCoins(1000);
        },
        std::move(options));
    OpenList();
    EXPECT_FALSE(BadgeShown("Free"));
    EXPECT_EQ(LevelShown("Free"), "Level 1");
    EXPECT_TRUE(BadgeShown("Paid"));
    TapTile("Free");
    harness->Step();
    EXPECT_EQ(ResourceManager::Coins(), 1000) << "nothing to buy";
    EXPECT_EQ(SceneName(), game::SceneNames::MAIN);
    std::filesystem::remove_all(content);
}

}  // namespace
