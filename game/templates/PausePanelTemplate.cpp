#include "game/templates/PausePanelTemplate.h"

#include "engine/core/BuildBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/hud/PausePanel.h"
#include "game/settings/SettingsPanel.h"
#include "game/templates/CardPanelKit.h"

namespace Game {

using namespace card;
using engine::GameObject;

namespace {

constexpr const char* ICON_PAUSE = "\uF3E4";  // Material Design Icons "pause"
constexpr const char* ICON_GEAR = "\uF493";   // and "settings"
constexpr float TOOL_SIZE = 150.0f;            // 50 dp on a 360 dp-wide phone
constexpr float TOOL_STEP = 200.0f;
constexpr float STACK_WIDTH = 620.0f;
constexpr float TITLE_TOP = 140.0f, TOOLS_TOP = 280.0f, BUTTONS_TOP = 480.0f;
constexpr float CARD_HEIGHT = BUTTONS_TOP + 3.0f * BUTTON_HEIGHT + 2.0f * BUTTON_GAP + CARD_INSET;

engine::Button& StackedPill(GameObject& card, const char* name, const char* text, bool primary, int index) {
    GameObject& row = CardStrip(card, name, BUTTONS_TOP + static_cast<float>(index) * (BUTTON_HEIGHT + BUTTON_GAP),
                                BUTTON_HEIGHT);
    return Pill(row, "Button", text, primary, {0, 0}, STACK_WIDTH);
}

}  // namespace

void ArrangePauseTools(GameObject& tools) {
    int count = 0;
    for (const auto& child : tools.Children()) count += child->ActiveSelf() ? 1 : 0;
    float x = -0.5f * static_cast<float>(count - 1) * TOOL_STEP;
    for (const auto& child : tools.Children()) {
        if (!child->ActiveSelf()) continue;
        engine::RectTransform::Of(*child).SetAnchoredPosition({x, 0});
        x += TOOL_STEP;
    }
}

PausePanel& BuildPausePanel(GameObject& canvas) {
    const engine::BuildBatch batch(canvas.GetEngine());
    auto& panel = MakePanel<PausePanel>(canvas, "PausePanel");
    GameObject& card = Card(panel, CARD_HEIGHT);
    Badge(card, Palette::PRIMARY, ICON_PAUSE, Palette::ON_PRIMARY);
    TextStrip(card, "TitleTxt", TITLE_TOP, 110.0f, PausePanel::TITLE, 84.0f, Palette::TITLE);

    GameObject& tools = CardStrip(card, "Tools", TOOLS_TOP, TOOL_SIZE);
    game::SoundToggle(tools, game::CENTER, {0, 0}, TOOL_SIZE, Palette::WORD_PILL, 0.55f);
    GameObject& gear = game::Box(tools, "SettingsButton", game::CENTER, {0, 0}, {TOOL_SIZE, TOOL_SIZE});
    game::Fill(gear, Palette::WORD_PILL).SetShape(engine::ShapeKind::Circle);
    game::Label(game::Stretched(gear, "Icon"), ICON_GEAR, TOOL_SIZE * 0.55f, Palette::ON_DARK, engine::FONT_ICONS);
    gear.AddComponent<engine::Button>()->onClick.Add([] { game::SettingsPanel::Open(); });
    ArrangePauseTools(tools);

    panel.SetResumeBtn(&StackedPill(card, "ResumeBtn", "Resume", true, 0));
    panel.SetRestartBtn(&StackedPill(card, "RestartBtn", "Restart", false, 1));
    panel.SetMainMenuBtn(&StackedPill(card, "MainMenuBtn", "Main menu", false, 2));
    AddAnimator(panel, true);
    return panel;
}

}  // namespace Game
