#include "game/scenes/PanelsScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/SharedPanels.h"
#include "game/ui/SharedUIManager.h"

namespace game {
namespace {

enum class Showcase { Confirmation, Info, Rating, Consent, Loading };

// Opens its panel once everything is awake, as a scene's own code would.
class ShowcaseOpener final : public engine::Component {
public:
    explicit ShowcaseOpener(Showcase which) : _which(which) {}
    void Start() override {
        switch (_which) {
        case Showcase::Confirmation:
            SharedUIManager::PopUpPanel()->ShowAsConfirmation(
                "Unlock Animals?", "Spend 100 diamonds to unlock this category?", [](bool) {});
            break;
        case Showcase::Info:
            SharedUIManager::PopUpPanel()->ShowAsInfo(
                "Diamonds?",
                "You don't have enough diamonds to Unlock this Category.Keep Playing to collect Diamonds");
            break;
        case Showcase::Rating: SharedUIManager::RatingPopUp()->Show(true); break;
        case Showcase::Consent: SharedUIManager::ConsentPanel()->Show(true); break;
        case Showcase::Loading: SharedUIManager::LoadingPanel()->Show(true); break;
        }
    }

private:
    Showcase _which;
};

// A stand-in screen behind the panel: a background, a header and a few rows.
void BuildBackdropScreen(engine::Engine& engine) {
    engine::GameObject& root = *engine.CreateGameObject("Screen");
    root.AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    engine::GameObject& back = *engine.CreateGameObject("Background", &root);
    engine::RectTransform& brt = engine::RectTransform::Of(back);
    brt.SetAnchors({0, 0}, {1, 1});
    brt.SetSizeDelta({0, 0});
    back.AddComponent<engine::UIImage>()->SetColor({0.96f, 0.94f, 0.99f, 1.0f});
    engine::GameObject& header = *engine.CreateGameObject("Header", &root);
    engine::RectTransform& hrt = engine::RectTransform::Of(header);
    hrt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    hrt.SetSizeDelta({1000, 160});
    hrt.SetAnchoredPosition({0, -180});
    auto* title = header.AddComponent<engine::Text>();
    title->SetText("CATEGORIES");
    title->SetFontSize(90);
    title->SetColor({0.36f, 0.27f, 0.80f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& row = *engine.CreateGameObject("Row" + std::to_string(i), &root);
        engine::RectTransform& rt = engine::RectTransform::Of(row);
        rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt.SetSizeDelta({940, 200});
        rt.SetAnchoredPosition({0, -420.0f - 240.0f * static_cast<float>(i)});
        auto* image = row.AddComponent<engine::UIImage>();
        image->SetShape(engine::ShapeKind::RoundedRect, 40);
        image->SetColor(i % 2 ? engine::Color{0.99f, 0.80f, 0.45f, 1.0f} : engine::Color{0.62f, 0.82f, 0.98f, 1.0f});
    }
}

void Register(engine::Engine& engine, const std::string& name, Showcase which) {
    engine.RegisterScene(name, [&engine, which](engine::Scene&) {
        BuildBackdropScreen(engine);
        BuildSharedPanels(engine);
        engine.CreateGameObject("ShowcaseOpener")->AddComponent<ShowcaseOpener>(which);
    });
}

}  // namespace

void RegisterPanelsScenes(engine::Engine& engine) {
    Register(engine, "Panels", Showcase::Confirmation);
    Register(engine, "PanelsInfo", Showcase::Info);
    Register(engine, "PanelsRating", Showcase::Rating);
    Register(engine, "PanelsConsent", Showcase::Consent);
    Register(engine, "PanelsLoading", Showcase::Loading);
}

}  // namespace game
