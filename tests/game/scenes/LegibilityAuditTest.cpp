// What a player sees on every screen the game has, settled: each shown text reads at 4.5:1 or
// more on what is drawn behind it, and each button that takes taps is a thumb's size (48 dp of a
// 360 dp-wide phone, 144 px of the 1080-wide reference canvas).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/app/Installer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/LevelCompletePanel.h"
#include "game/hud/UIManager.h"
#include "game/menus/MenuNames.h"
#include "game/content/ContentCheck.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "game/settings/Settings.h"
#include "game/ui/SaveProblemNotice.h"
#include "tests/game/RunStatics.h"

using namespace engine;

namespace {

constexpr float MIN_TARGET = 144.0f;

using Statics = game_tests::RunStatics;

std::string PathOf(const GameObject& g) {
    std::string path = g.Name();
    for (const GameObject* p = g.Parent(); p; p = p->Parent()) path = std::string(p->Name()).append("/").append(path);
    return path;
}

struct Drawn {
    const Graphic* graphic;
    Color color;  // as drawn: tint and the alpha of the groups above applied
};

// The interface's graphics bottom to top, as the canvases draw them.
void Collect(const GameObject& object, float groupAlpha, std::vector<Drawn>& out) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) groupAlpha *= group->Alpha();
    if (groupAlpha <= 0.0f) return;
    for (const auto& c : object.Components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->IsAlive() && g->Enabled())
            out.push_back({g, g->DrawColor(groupAlpha)});
    for (const auto& child : object.Children()) Collect(*child, groupAlpha, out);
}

Color Over(Color top, Color back) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + back.r * (1 - a), top.g * a + back.g * (1 - a), top.b * a + back.b * (1 - a), 1};
}

// Whether an image paints a flat colour over the point (an icon's glyph does not: its colour
// only covers its strokes).
bool Paints(const Drawn& d, Vector2 point) {
    const auto* image = dynamic_cast<const UIImage*>(d.graphic);
    if (!image || d.color.a <= 0.0f || (image->GetSprite() && image->GetSprite()->IsGlyph())) return false;
    return RectTransform::Of(image->GetGameObject()).Quad().Contains(point);
}

// A drop shadow: a text drawn under the same text, a little apart. It is read through the text.
bool IsShadow(const std::vector<Drawn>& drawn, size_t i) {
    const auto* text = static_cast<const Text*>(drawn[i].graphic);
    const ScreenQuad quad = RectTransform::Of(text->GetGameObject()).Quad();
    const Vector2 centre = quad.center;
    const float near = 0.1f * std::max(quad.width, quad.height);
    for (size_t j = i + 1; j < drawn.size(); ++j) {
        const auto* above = dynamic_cast<const Text*>(drawn[j].graphic);
        if (!above || above->GetText() != text->GetText()) continue;
        const Vector2 other = RectTransform::Of(above->GetGameObject()).Quad().center;
        if (std::abs(other.x - centre.x) < near && std::abs(other.y - centre.y) < near) return true;
    }
    return false;
}

// Every shown text's contrast on what lies behind its centre, and every live button's size.
void Audit(Engine& e, const std::string& screen, bool showsText = true) {
    const Camera* camera = Camera::Main(e);
    const Color sky = camera ? camera->BackgroundColor() : Color{0.08f, 0.09f, 0.14f, 1.0f};
    std::vector<Drawn> drawn;
    for (const Canvas* canvas : UiSystem::For(e).Canvases())
        if (canvas->IsAlive() && canvas->Enabled()) Collect(canvas->GetGameObject(), 1.0f, drawn);
    int texts = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(drawn[i].graphic);
        if (!text || text->GetText().empty() || drawn[i].color.a < 0.05f || IsShadow(drawn, i)) continue;
        ++texts;
        const Vector2 centre = RectTransform::Of(text->GetGameObject()).Quad().center;
        Color back = sky;
        for (size_t j = 0; j < i; ++j)
            if (Paints(drawn[j], centre)) back = Over(drawn[j].color, back);
        const float ratio = game::ContrastRatio(drawn[i].color, back);
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.2f", static_cast<double>(ratio));
        EXPECT_GE(ratio, game::MIN_TEXT_CONTRAST) << screen << ": " << PathOf(text->GetGameObject()) << " \""
                                                  << text->GetText() << "\" measures " << figure << ":1";
    }
    if (showsText) {
        EXPECT_GT(texts, 0) << screen << " shows no text: the case checks nothing";
    }
    for (const Drawn& d : drawn) {
        const auto* button = d.graphic->GetGameObject().GetComponent<Button>();
        if (!button || d.graphic != button->TargetGraphic() || !button->IsActiveAndEnabled() || !button->IsInteractable())
            continue;
        const ScreenQuad q = RectTransform::Of(button->GetGameObject()).Quad();
        EXPECT_GE(std::min(q.width, q.height), MIN_TARGET)
            << screen << ": " << PathOf(button->GetGameObject()) << " is " << q.width << "x" << q.height << " px";
    }
}

struct Screen {
    const char* name;
    const char* scene;
    std::function<void(Harness&)> then;  // brings up the panel the case is about
    double settle = 2.0;                 // seconds for panels to finish showing
};

template <class Panel>
std::function<void(Harness&)> Showing(Panel* (Game::UIManager::*which)() const) {
    return [which](Harness& h) {
        ((*Game::UIManager::Instance()).*which)()->Show(false);
        h.StepSeconds(1);
    };
}

void TapOn(Harness& h, const char* name) {
    GameObject* g = h.GetEngine().Find(name);
    ASSERT_NE(g, nullptr) << name;
    h.Tap(RectTransform::Of(*g).Quad().center);
    h.StepSeconds(1);
}

// The reward collected, the list opened and scrolled to its locked end.
void CategoryList(Harness& h) {
    TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
    TapOn(h, MainMenu::MenuNames::CATEGORIES_BUTTON);
    GameObject* list = h.GetEngine().Find(MainMenu::MenuNames::CATEGORY_LIST);
    ASSERT_TRUE(list && list->ActiveInHierarchy()) << "the list did not open";
    auto* scroll = list->GetComponent<ScrollRect>();
    scroll->SetOffset(scroll->MaxOffset());
    h.Step(2);
}

}  // namespace

TEST(Legibility, EveryScreenReadsAt45To1AndEveryButtonIsAThumbWide) {
    const Screen screens[] = {
        {"the start-up screen", "Startup", {}, 0.3},  // before the menu follows
        {"the menu with the daily reward panel", "MainMenu", {}},
        {"the category list", "MainMenu", CategoryList},
        {"the statistics panel", "MainMenu",
         [](Harness& h) {
             TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
             TapOn(h, MainMenu::MenuNames::STATISTICS_BUTTON);
         }},
        {"the menu after today's quiz", "MainMenu",
         [](Harness& h) {
             TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
             game::ResourceManager::CompleteDailyQuiz();
             h.GetEngine().LoadScene("MainMenu");
             h.StepSeconds(1);
         }},
        {"the game waiting for play", "Main", {}},
        {"the lost level", "Main", Showing(&Game::UIManager::GameOverPanel)},
        {"the won level", "Main", Showing(&Game::UIManager::LevelCompletePanel)},
        {"the won daily quiz", "Main", Showing(&Game::UIManager::DailyQuizCompletePanel)},
        {"the pop-up asking", "Panels", {}},
        {"the pop-up telling", "PanelsInfo", {}},
        {"the rating pop-up", "PanelsRating", {}},
        {"the consent pop-up", "PanelsConsent", {}},
        {"the loading screen", "PanelsLoading", {}},
        {"the interstitial card", "AdsInterstitial", {}},
        {"the rewarded video card", "AdsRewarded", {}},
        {"the content error screen", "ContentError", {}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        Statics statics;
        Harness h;
        game::RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(s.scene);
        h.StepSeconds(s.settle);
        if (s.then) s.then(h);
        Audit(h.GetEngine(), s.name);
    }
}

// Every scene the game lists, as it first settles, so a new scene is audited the day it is added.
TEST(Legibility, EveryListedSceneReadsAt45To1AndEveryButtonIsAThumbWide) {
    std::vector<std::string> names;
    {
        Harness h;
        game::RegisterGameScenes(h.GetEngine());
        names = h.GetEngine().SceneNames();
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Statics statics;
        Harness h;
        game::RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(name);
        h.StepSeconds(2.0);
        Audit(h.GetEngine(), "the scene " + name, false);
    }
}

// The settings panel, and the screens a player's settings change, under those settings.
TEST(Legibility, TheSettingsAndEveryScreenTheyChangeReadAt45To1WithThumbWideButtons) {
    using game::Settings;
    const std::vector<Settings::Option> visual = {Settings::Option::LargeLetters, Settings::Option::HighContrast,
                                                  Settings::Option::LeftHanded, Settings::Option::RelaxedPace,
                                                  Settings::Option::WordHint};
    struct Case {
        const char* name;
        const char* scene;
        std::vector<Settings::Option> on;
        std::function<void(Harness&)> then;
        double settle;
    } const cases[] = {
        {"the menu's settings", "MainMenu", {},
         [](Harness& h) {
             TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
             TapOn(h, MainMenu::MenuNames::SETTINGS_BUTTON);
         },
         2.0},
        {"the settings with every switch on", "PanelsSettings",
         std::vector<Settings::Option>(Settings::ALL.begin(), Settings::ALL.end()), {}, 2.0},
        {"the menu under every visual setting", "MainMenu", visual, {}, 2.0},
        // Presented, typed and back at rest, so the hint is under the word.
        {"a word in play under every visual setting", "Main", visual, {}, 12.0},
        {"the lost level under every visual setting", "Main", visual, Showing(&Game::UIManager::GameOverPanel), 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statics statics;
        Harness h;
        game::RegisterGameScenes(h.GetEngine());
        for (const Settings::Option o : c.on) Settings::Override(o, true);
        h.GetEngine().LoadSceneNow(c.scene);
        h.StepSeconds(c.settle);
        if (c.then) c.then(h);
        Audit(h.GetEngine(), c.name);
    }
}

namespace {
// A store whose saves fail: on its own, or because another copy of the game keeps the progress,
// with or without the offer to play here.
class FailingStore final : public PrefStore {
public:
    FailingStore(bool elsewhere, bool offer) : _elsewhere(elsewhere), _offer(offer) {}
    bool Save() override { return false; }
    void SaveChanges() override {}
    std::string SaveProblem() const override { return "the test's store saves nothing"; }
    bool SavesFail() const override { return true; }
    bool HeldElsewhere() const override { return _elsewhere; }
    bool CanTakeOver() const override { return _offer; }

private:
    bool _elsewhere, _offer;
};
}  // namespace

TEST(Legibility, TheSaveProblemNoticesReadAt45To1AndTheirOfferIsAThumbWide) {
    const struct {
        const char* name;
        bool elsewhere, offer;
    } notices[] = {
        {"the menu under the save problem notice", false, false},
        {"the menu under the notice that the game is open elsewhere", true, false},
        {"the menu under the offer to play here", true, true},
    };
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        Statics statics;
        HarnessOptions options;
        options.prefs = std::make_unique<FailingStore>(n.elsewhere, n.offer);
        Harness h(std::move(options));
        game::RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow("MainMenu");
        h.StepSeconds(2.0);
        ASSERT_NE(game::SaveProblemNotice::Instance(), nullptr);
        EXPECT_EQ(game::SaveProblemNotice::Instance()->OffersPlayHere(), n.offer);
        Audit(h.GetEngine(), n.name);
    }
}

TEST(Legibility, TheMenuOfferingToInstallReadsAt45To1WithAThumbWideButton) {
    struct Offering final : Installer {
        bool Offered() const override { return true; }
        void Prompt() override {}
    } installer;
    Installer::SetCurrent(&installer);
    Statics statics;
    Harness h;
    game::RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow("MainMenu");
    h.StepSeconds(1.0);
    TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
    GameObject* button = h.GetEngine().Find(MainMenu::MenuNames::INSTALL_BUTTON);
    EXPECT_TRUE(button && button->ActiveInHierarchy());
    Audit(h.GetEngine(), "the menu offering to install");
    Installer::SetCurrent(nullptr);
}
