/*
 * Registers one scene for each shared panel, all built by the same steps. A scene gets a plain
 * backdrop, then the shared panels, then an opener that is told which panel to bring up. The
 * scenes differ only in their name and in that choice.
 */
#include "game/showcase/PanelsScene.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/SceneKit.h"
#include "game/templates/SharedPanelsTemplate.h"
#include "game/showcase/ShowcaseOpener.h"

namespace game {
namespace {

using Showcase = ShowcaseOpener::Panel;

// A stand-in screen behind the panel: a background, a header and a few rows.
void BuildBackdropScreen(engine::Engine& engine) {
    engine::GameObject& root = AddCanvas(engine, "Screen");
    root.GetComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    Fill(Stretched(root, "Background"), {0.96f, 0.94f, 0.99f, 1.0f});
    Label(Box(root, "Header", TOP_CENTER, {0, -180}, {1000, 160}), "CATEGORIES", 90, {0.36f, 0.27f, 0.80f, 1.0f});
    // Rows are 200 high and 240 apart, leaving gaps of 40; their offsets run from -420 to -1620,
    // and the two colours alternate.
    for (int i = 0; i < 6; ++i)
        Fill(Box(root, "Row" + std::to_string(i), TOP_CENTER, {0, -420.0f - 240.0f * static_cast<float>(i)}, {940, 200}),
             i % 2 ? engine::Color{0.99f, 0.80f, 0.45f, 1.0f} : engine::Color{0.62f, 0.82f, 0.98f, 1.0f}, 40);
}

void Register(engine::Engine& engine, const std::string& name, Showcase which) {
    // The panel choice is copied into the builder, but the engine is held by reference and must
    // outlive it.
    engine.RegisterScene(name, [&engine, which](engine::Scene&) {
        BuildBackdropScreen(engine);
        BuildSharedPanels(engine);
        // Added last, so the panels it is to open have already been built.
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
    Register(engine, "PanelsSettings", Showcase::Settings);
}

}  // namespace game
