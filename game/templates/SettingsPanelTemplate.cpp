#include "game/templates/SettingsPanelTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/records/ProgressTransfer.h"
#include "game/scenes/SceneKit.h"
#include "game/settings/SettingSwitch.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/PanelLook.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

using PanelLook::CARD_RADIUS;
using PanelLook::CARD_WIDTH;
constexpr float INSET = 60.0f;
constexpr float TITLE_HEIGHT = 200.0f;
constexpr float ROW_HEIGHT = 150.0f;  // 48 dp of a 360 dp-wide phone is 144
constexpr float ROW_GAP = 14.0f;
constexpr float DONE_HEIGHT = 150.0f;
constexpr Vector2 SWITCH_SIZE{190.0f, 92.0f};

struct Palette {
    static constexpr Color BACKDROP = PanelLook::BACKDROP;
    static constexpr Color CARD{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color ROW{0.96f, 0.95f, 0.99f, 1.0f};
    static constexpr Color INK{0.17f, 0.15f, 0.32f, 1.0f};          // 13:1 on the rows
    static constexpr Color TRACK_ON{0.106f, 0.478f, 0.290f, 1.0f};  // white reads at 5.3:1
    static constexpr Color TRACK_OFF{0.86f, 0.85f, 0.92f, 1.0f};
    static constexpr Color KNOB{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRIMARY{0.98f, 0.55f, 0.20f, 1.0f};
    static constexpr Color ON_PRIMARY{0.118f, 0.145f, 0.278f, 1.0f};
};

void SwitchRow(GameObject& card, Settings::Option option, float top) {
    GameObject& row = Node(card, Settings::Key(option));
    Strip(row, true, INSET, ROW_HEIGHT, top);
    Fill(row, Palette::ROW, 28.0f);
    auto* toggle = row.AddComponent<SettingSwitch>();
    row.AddComponent<engine::Button>()->onClick.Add(toggle, &SettingSwitch::OnClick);

    GameObject& name = Stretched(row, "Name", 40.0f, SWITCH_SIZE.x + 60.0f);
    Label(name, Settings::Title(option), 54.0f, Palette::INK)
        .SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);

    GameObject& track = Box(row, "Switch", {1.0f, 0.5f}, {-(30.0f + SWITCH_SIZE.x * 0.5f), 0.0f}, SWITCH_SIZE);
    engine::UIImage& trackImage = Image(track, Palette::TRACK_OFF, engine::ShapeKind::RoundedRect, SWITCH_SIZE.y * 0.5f);
    const float knobSize = SWITCH_SIZE.y - 16.0f;
    GameObject& knob = Box(track, "Knob", {0.0f, 0.5f}, {8.0f, 0.0f}, {knobSize, knobSize});
    Image(knob, Palette::KNOB, engine::ShapeKind::Circle);
    engine::Text& state = Label(Stretched(track, "State"), SettingSwitch::OFF_TEXT, 40.0f, Palette::INK);
    toggle->SetOption(option);
    toggle->SetParts(&trackImage, &RectTransform::Of(knob), &state,
                     {Palette::TRACK_ON, Palette::TRACK_OFF, Color::White(), Palette::INK});
}

}  // namespace

SettingsPanel& BuildSettingsPanel(GameObject& sharedRoot) {
    GameObject& g = Stretched(sharedRoot, "SettingsPanel");
    auto* panel = g.AddComponent<SettingsPanel>();
    Fill(Stretched(g, "Backdrop"), Palette::BACKDROP);
    const float height = TITLE_HEIGHT + (Settings::COUNT + 1) * (ROW_HEIGHT + ROW_GAP) + DONE_HEIGHT + 2.0f * INSET;
    GameObject& card = Node(g, "Card");
    RectTransform::Of(card).SetSizeDelta({CARD_WIDTH, height});
    Fill(card, Palette::CARD, CARD_RADIUS);

    GameObject& title = Node(card, "Title");
    Strip(title, true, INSET, TITLE_HEIGHT - 40.0f, 30.0f);
    Label(title, SettingsPanel::TITLE, 76.0f, Palette::INK);

    float top = TITLE_HEIGHT;
    for (Settings::Option option : Settings::ALL) {
        SwitchRow(card, option, top);
        top += ROW_HEIGHT + ROW_GAP;
    }

    // Progress moves to another device or browser as a code: copied here, pasted there.
    GameObject& progress = Node(card, "Progress");
    Strip(progress, true, INSET, ROW_HEIGHT, top);
    auto* transfer = progress.AddComponent<ProgressTransfer>();
    const float half = (CARD_WIDTH - 2.0f * INSET - ROW_GAP) * 0.5f;
    PillButton(Box(progress, "CopyProgress", {0.0f, 0.5f}, {half * 0.5f, 0.0f}, {half, ROW_HEIGHT}), Palette::ROW,
               "Copy progress", 46.0f, Palette::INK)
        .onClick.Add(transfer, &ProgressTransfer::OnClickCopy);
    PillButton(Box(progress, "PasteProgress", {1.0f, 0.5f}, {-half * 0.5f, 0.0f}, {half, ROW_HEIGHT}), Palette::ROW,
               "Paste progress", 46.0f, Palette::INK)
        .onClick.Add(transfer, &ProgressTransfer::OnClickPaste);

    GameObject& done = Node(card, "DoneButton");
    Strip(done, false, INSET + 150.0f, DONE_HEIGHT, INSET);
    PillButton(done, Palette::PRIMARY, SettingsPanel::DONE, 58.0f, Palette::ON_PRIMARY)
        .onClick.Add(static_cast<ShowHidable*>(panel), &ShowHidable::Exit);

    g.SetActive(false);
    return *panel;
}

}  // namespace game
