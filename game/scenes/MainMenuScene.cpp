#include "game/scenes/MainMenuScene.h"

#include <cstdio>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/app/Engine.h"
#include "engine/app/Installer.h"
#include "engine/assets/Json.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentValues.h"
#include "game/content/GameSettings.h"
#include "game/gameplay/FieldSettings.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/menus/CategoriesPanel.h"
#include "game/menus/CategoryTileUI.h"
#include "game/menus/CoinsText.h"
#include "game/menus/InstallOffer.h"
#include "game/menus/MainMenuPanel.h"
#include "game/menus/RewardCoinsButton.h"
#include "game/menus/UIManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/records/StatisticsPanel.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/SceneKit.h"
#include "game/settings/SettingsPanel.h"
#include "game/templates/StatisticsPanelTemplate.h"
#include "game/ui/AddressOpener.h"
#include "game/ui/PanelLook.h"
#include "game/ui/PanelOpener.h"
#include "game/ui/RatingButton.h"

namespace game::MainMenuScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::HorizontalAlign;
using engine::RectTransform;
using engine::Vector2;
using engine::VerticalAlign;

struct Palette {
    static constexpr Color BACKGROUND{0.165f, 0.133f, 0.447f, 1.0f};  // deep indigo
    static constexpr Color GLOW{1.0f, 1.0f, 1.0f, 0.05f};
    static constexpr Color CHIP{0.047f, 0.067f, 0.188f, 0.85f};
    static constexpr Color ON_CHIP{0.91f, 0.93f, 1.0f, 1.0f};
    static constexpr Color INK = game::PanelLook::INK;
    static constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color GOLD = game::PanelLook::GOLD;
    static constexpr Color GOLD_SHINE = game::PanelLook::GOLD_SHINE;
    static constexpr Color MINT{0.361f, 0.859f, 0.722f, 1.0f};
    static constexpr Color CORAL{1.0f, 0.541f, 0.502f, 1.0f};
    static constexpr Color VIDEO{0.31f, 0.80f, 0.45f, 1.0f};
    static constexpr Color LINK{0.80f, 0.78f, 0.97f, 1.0f};
    static constexpr Color TILE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color LEVEL_PILL{0.93f, 0.92f, 1.0f, 1.0f};
    static constexpr Color LEVEL_TEXT{0.23f, 0.17f, 0.56f, 1.0f};
    // Opaque: a locked category's icon must not show around its padlock.
    static constexpr Color VEIL{0.925f, 0.925f, 0.965f, 1.0f};
    static constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.22f};
    // The icon discs of the category tiles, in turn.
    static constexpr Color DISCS[] = {{1.0f, 0.54f, 0.40f, 1.0f}, {0.31f, 0.76f, 0.97f, 1.0f},
                                      {0.51f, 0.78f, 0.52f, 1.0f}, {0.73f, 0.41f, 0.78f, 1.0f},
                                      {1.0f, 0.72f, 0.30f, 1.0f},  {0.94f, 0.38f, 0.57f, 1.0f},
                                      {0.30f, 0.71f, 0.67f, 1.0f}, {0.47f, 0.53f, 0.80f, 1.0f}};
};

// Material Design Icons.
constexpr const char* ICON_STAR = "\uF4CE";
constexpr const char* ICON_GRID = "\uF570";
constexpr const char* ICON_SHUFFLE = "\uF49F";
constexpr const char* ICON_CALENDAR = "\uF0EF";
constexpr const char* ICON_CHECK = "\uF5E0";
constexpr const char* ICON_BACK = "\uF141";
constexpr const char* ICON_VIDEO = "\uF567";
constexpr const char* ICON_CHART = "\uF128";
constexpr const char* ICON_GEAR = "\uF493";
constexpr const char* ICON_DOWNLOAD = "\uF1DA";
constexpr uint32_t ICON_LOCK = 0xF33E;

constexpr float TOP_BUTTON = game::PanelLook::TOP_BAR_BUTTON;
constexpr float TOP_ROW_Y = -130.0f;
constexpr float HEADER_HEIGHT = 300.0f;
constexpr float MENU_BUTTON_WIDTH = 800.0f;
// Room at the screen's sides even on the narrowest phones the canvas meets.
constexpr Vector2 TILE_SIZE{420.0f, 440.0f};
constexpr Vector2 TILE_GAP{32.0f, 40.0f};
constexpr float GRID_TOP = 40.0f, GRID_BOTTOM = 120.0f;
constexpr int GRID_COLUMNS = 2;

// ---- small builders

// Text from the left edge of its rectangle, centred up and down.
engine::Text& LeftLabel(GameObject& g, const char* text, float size, const Color& color) {
    engine::Text& label = Label(g, text, size, color);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    return label;
}

engine::UIImage& Icon(GameObject& parent, const char* name, uint32_t codepoint, const Vector2& position, float size,
                      const Color& color) {
    GameObject& g = Box(parent, name, {0.5f, 0.5f}, position, {size, size});
    engine::UIImage& image = Image(g, color);
    image.SetSprite(engine::Sprite::Glyph(engine::FONT_ICONS, codepoint, size));
    return image;
}

// `Clicked`: a pointer-click component that takes the click; the button then only shows the press.
template <class Clicked = void>
engine::Button& RoundButton(GameObject& parent, const char* name, const Vector2& anchor, const Vector2& position) {
    GameObject& g = Box(parent, name, anchor, position, {TOP_BUTTON, TOP_BUTTON});
    Fill(g, Palette::CHIP).SetShape(engine::ShapeKind::Circle);
    if constexpr (!std::is_void_v<Clicked>) g.AddComponent<Clicked>();
    return *g.AddComponent<engine::Button>();
}

// A big rounded button with an icon on the left, a caption and an optional second line.
struct MenuButton {
    engine::Button* button;
    engine::Text* caption;
    engine::Text* detail;
};

MenuButton BigButton(GameObject& parent, const char* name, float y, float height, const Color& face,
                     const char* icon, const char* caption, const char* detail) {
    GameObject& g = Box(parent, name, {0.5f, 0.5f}, {0.0f, y}, {MENU_BUTTON_WIDTH, height});
    Fill(g, face, height * 0.5f);
    MenuButton made{g.AddComponent<engine::Button>(), nullptr, nullptr};
    GameObject& glyph = Box(g, "Icon", {0.0f, 0.5f}, {height * 0.62f, 0.0f}, {height * 0.7f, height * 0.7f});
    Label(glyph, icon, height * 0.5f, Palette::INK, engine::FONT_ICONS);
    const float left = height * 1.1f;
    const bool oneLine = *detail == '\0';
    GameObject& text = Stretched(g, "Caption", left, 40.0f, oneLine ? 0.0f : height * 0.36f, oneLine ? 0.0f : height * 0.08f);
    made.caption = &LeftLabel(text, caption, height * (oneLine ? 0.36f : 0.32f), Palette::INK);
    if (!oneLine) {
        GameObject& second = Stretched(g, "Detail", left, 40.0f, height * 0.14f, height * 0.56f);
        made.detail = &LeftLabel(second, detail, height * 0.19f, Palette::INK);
    }
    return made;
}

// The diamond chip with a counting balance; the diamond is where collected coins fly to.
GameObject& CoinChip(GameObject& parent, const Vector2& position) {
    const Vector2 size{330.0f, 120.0f};
    GameObject& chip = Box(parent, "CoinChip", {1.0f, 1.0f}, position, size);
    Image(chip, Palette::CHIP, engine::ShapeKind::RoundedRect, size.y * 0.5f);
    GameObject& target = Box(chip, "CoinTarget", {0.0f, 0.5f}, {66.0f, 0.0f}, {58.0f, 78.0f});
    Diamond(target, Palette::GOLD, Palette::GOLD_SHINE, {58.0f, 78.0f});
    GameObject& amount = Stretched(chip, "Coins", 120.0f, 30.0f);
    LeftLabel(amount, "0", 60.0f, Palette::ON_CHIP);
    auto* counter = amount.AddComponent<CoinsText>();
    const auto settings = Settings::Default();
    counter->SetMaxInstanceUpdateCoinsChange(settings->maxInstantChange);
    counter->SetCoinChangeTime(settings->changeSeconds);
    return chip;
}

// ---- helpers that behave

// Lays the active children out as a grid of equal cells from the top and makes the content as
// tall as the grid, so the scroll view knows how far there is to go. Stands in for a grid
// layout group; it only works when the number of children changes.
class TileGrid final : public engine::Component {
public:
    void LateUpdate() override {
        const size_t count = GetGameObject().Children().size();
        if (count != _arranged) Arrange();
    }

private:
    void Arrange() {
        int i = 0;
        for (const auto& child : GetGameObject().Children()) {
            if (!child->ActiveSelf()) continue;
            const int column = i % GRID_COLUMNS, row = i / GRID_COLUMNS;
            RectTransform& rt = RectTransform::Of(*child);
            rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rt.SetPivot({0.5f, 1.0f});
            rt.SetSizeDelta(TILE_SIZE);
            const float x = (static_cast<float>(column) - (GRID_COLUMNS - 1) * 0.5f) * (TILE_SIZE.x + TILE_GAP.x);
            rt.SetAnchoredPosition({x, -(GRID_TOP + static_cast<float>(row) * (TILE_SIZE.y + TILE_GAP.y))});
            ++i;
        }
        const int rows = (i + GRID_COLUMNS - 1) / GRID_COLUMNS;
        RectTransform& content = RectTransform::Of(GetGameObject());
        const float height = GRID_TOP + static_cast<float>(rows) * (TILE_SIZE.y + TILE_GAP.y) - TILE_GAP.y + GRID_BOTTOM;
        content.SetSizeDelta({content.SizeDelta().x, height});
        _arranged = GetGameObject().Children().size();
    }
    size_t _arranged = static_cast<size_t>(-1);
};

// The daily quiz button tells a spent quiz apart at a glance: the face dims (the button's own
// look when it cannot be used) and the lines say when the next one comes, to the minute, until
// local midnight.
class DailyQuizLook final : public engine::Component {
public:
    static constexpr size_t DETAIL_ROOM = 40;
    void Set(MenuButton b) {
        _b = b;
        _b.detail->ReserveText(DETAIL_ROOM);
        _b.detail->SetMayShow("Next quiz in 0123456789 h minA new quiz is ready");
    }
    void LateUpdate() override {
        const bool open = _b.button->Interactable();
        if (!open) ShowTimeLeft();
        if (open == _open) return;
        _open = open;
        _b.caption->SetText(open ? "Daily Quiz" : "Daily Quiz done");
        if (open) _b.detail->SetText("10 words, once a day");
        _minutesShown = -1;
        if (!open) ShowTimeLeft();
        const Color ink = open ? Palette::INK : Palette::WHITE;
        _b.caption->SetColor(ink);
        _b.detail->SetColor(ink);
        if (auto* icon = _b.button->GetGameObject().Find("Icon")) {
            auto* glyph = icon->GetComponent<engine::Text>();
            glyph->SetText(open ? ICON_CALENDAR : ICON_CHECK);
            glyph->SetColor(ink);
        }
    }

private:
    // To the midnight after the day the quiz was played; 0 once it has passed.
    static int64_t MinutesLeft(int64_t nowTicks) {
        const int64_t played = PrefManager::GetDateTicks(PrefKeys::DAILY_QUIZ, nowTicks);
        const int64_t midnight = engine::DateTime::DateOf(played) + engine::TICKS_PER_DAY;
        const int64_t perMinute = 60 * engine::TICKS_PER_SECOND;
        return nowTicks >= midnight ? 0 : (midnight - nowTicks + perMinute - 1) / perMinute;
    }
    // "Next quiz in 5 h 12 min", "Next quiz in 12 min": whole minutes, rounded up.
    static void FormatTimeLeft(int64_t nowTicks, char* line, size_t room) {
        const int64_t minutes = MinutesLeft(nowTicks);
        if (minutes <= 0)
            std::snprintf(line, room, "%s", "A new quiz is ready");
        else if (minutes >= 60)
            std::snprintf(line, room, "Next quiz in %d h %d min", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
        else
            std::snprintf(line, room, "Next quiz in %d min", static_cast<int>(minutes));
    }
    // Written again only when the minute changes.
    void ShowTimeLeft() {
        const int64_t now = GetGameObject().GetEngine().WallClock().NowTicks();
        const int64_t minutes = MinutesLeft(now);
        if (minutes == _minutesShown) return;
        _minutesShown = minutes;
        char line[DETAIL_ROOM];
        FormatTimeLeft(now, line, sizeof line);
        _b.detail->SetText(line);
    }

    MenuButton _b{};
    int _open = -1;
    int64_t _minutesShown = -1;
};

// Opens the privacy policy named in "GameSettings" through the safe address opener.
class PrivacyLink final : public engine::Component {
public:
    void OnClick() { AddressOpener::Current().OpenAddress(GameSettings::Default()->PrivatePolicySetting().url); }
};

// ---- templates

engine::TemplateRef CoinPicture() {
    return engine::MakeTemplate("Coin", [](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject("Coin", parent);
        const Vector2 size{72.0f, 96.0f};
        RectTransform::Of(*g).SetSizeDelta(size);
        Diamond(*g, Palette::GOLD, Palette::GOLD_SHINE, size);
        g->AddComponent<CoinEffectTileUI>();
        return g;
    });
}

engine::TemplateRef CategoryTile() {
    auto made = std::allocate_shared<int>(engine::RecyclingAllocator<int>(), 0);  // each menu build makes one
    return engine::MakeTemplate("CategoryTileUI", [made](GameObject* parent) {
        engine::Engine& e = engine::Engine::Current();
        GameObject& tile = *e.CreateGameObject("CategoryTile", parent);
        RectTransform::Of(tile).SetSizeDelta(TILE_SIZE);
        Fill(tile, Palette::TILE, 48.0f);
        // Before the button, so the tile hears the click and the button only shows the press.
        auto* ui = tile.AddComponent<MainMenu::CategoryTileUI>();
        tile.AddComponent<engine::Button>();

        const Color disc = Palette::DISCS[static_cast<size_t>((*made)++) % std::size(Palette::DISCS)];
        GameObject& circle = Box(tile, "IconDisc", {0.5f, 1.0f}, {0.0f, -140.0f}, {190.0f, 190.0f});
        Image(circle, disc, engine::ShapeKind::Circle);
        GameObject& icon = Stretched(circle, "Icon", 36.0f, 36.0f, 36.0f, 36.0f);
        ui->SetImage(&Image(icon, Palette::WHITE));

        GameObject& name = Box(tile, "Name", {0.5f, 0.0f}, {0.0f, 160.0f}, {396.0f, 80.0f});
        ui->SetNameText(&Label(name, "", 52.0f, Palette::INK));

        GameObject& level = Box(tile, "Level", {0.5f, 0.0f}, {0.0f, 70.0f}, {230.0f, 76.0f});
        Image(level, Palette::LEVEL_PILL, engine::ShapeKind::RoundedRect, 38.0f);
        ui->SetLevelText(&Label(level, "", 40.0f, Palette::LEVEL_TEXT));

        // The lock: a veil over the icon with a padlock, and the price in a gold pill. The price
        // is the badge's first label.
        GameObject& badge = Stretched(tile, "LockBadge");
        // A little wider than the disc, so its rim does not show round the edge either.
        GameObject& veil = Box(badge, "Veil", {0.5f, 1.0f}, {0.0f, -137.0f}, {196.0f, 196.0f});
        Image(veil, Palette::VEIL, engine::ShapeKind::Circle);
        Icon(veil, "Lock", ICON_LOCK, {0.0f, 0.0f}, 110.0f, Palette::INK);
        GameObject& pill = Box(badge, "PricePill", {0.5f, 0.0f}, {0.0f, 70.0f}, {230.0f, 76.0f});
        Image(pill, Palette::GOLD, engine::ShapeKind::RoundedRect, 38.0f);
        GameObject& price = Stretched(pill, "Price", 84.0f, 20.0f);
        LeftLabel(price, "", 42.0f, Palette::INK);
        GameObject& diamond = Box(pill, "Diamond", {0.0f, 0.5f}, {52.0f, 0.0f}, {36.0f, 48.0f});
        Image(diamond, Palette::INK, engine::ShapeKind::Diamond);
        ui->SetLockGroup(&RectTransform::Of(badge));
        return &tile;
    });
}

// ---- the two panels

void Backdrop(GameObject& panel) {
    Fill(panel, Palette::BACKGROUND, 0.0f);
    struct Glow {
        Vector2 anchor, position;
        float size;
    } const glows[] = {{{0, 1}, {60, -700}, 620}, {{1, 0.5f}, {-40, 120}, 520}, {{0, 0}, {180, 260}, 460}};
    for (const Glow& g : glows) {
        GameObject& o = Box(panel, "Glow", g.anchor, g.position, {g.size, g.size});
        Image(o, Palette::GLOW, engine::ShapeKind::Circle);
    }
}

void Title(GameObject& panel) {
    const char* letters = "WORD";
    const float tilt[] = {-7.0f, 4.0f, -3.0f, 6.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject& tile = Box(panel, std::string("TitleTile") + letters[i], {0.5f, 1.0f}, {(static_cast<float>(i) - 1.5f) * 215.0f, -480.0f}, {190.0f, 190.0f});
        Image(tile, Palette::WHITE, engine::ShapeKind::RoundedRect, 36.0f);
        tile.GetTransform().SetLocalAngle(tilt[i]);
        GameObject& letter = Stretched(tile, "Letter");
        Label(letter, std::string(1, letters[i]), 130.0f, Palette::BACKGROUND);
    }
    GameObject& rush = Box(panel, "TitleRush", {0.5f, 1.0f}, {0.0f, -720.0f}, {900.0f, 200.0f});
    Label(rush, "RUSH", 180.0f, Palette::GOLD);
}

// Only where the platform can install the game at all: elsewhere the menu stays as it was. In
// the second row, between the statistics and the video buttons; hidden until an offer comes.
GameObject& InstallButton(GameObject& panel) {
    constexpr float WIDTH = 360.0f;
    GameObject& g = Box(panel, INSTALL_BUTTON, {0, 1}, {70.0f + TOP_BUTTON + WIDTH * 0.5f, TOP_ROW_Y - 165.0f},
                        {WIDTH, TOP_BUTTON});
    Fill(g, Palette::LINK, TOP_BUTTON * 0.5f);
    GameObject& icon = Box(g, "Icon", {0.0f, 0.5f}, {72.0f, 0.0f}, {90.0f, 90.0f});
    Label(icon, ICON_DOWNLOAD, 76.0f, Palette::INK, engine::FONT_ICONS);
    LeftLabel(Stretched(g, "Caption", 124.0f, 24.0f), "Install", 56.0f, Palette::INK);
    auto* offer = panel.AddComponent<MainMenu::InstallOffer>();
    offer->SetButton(&g);
    g.AddComponent<engine::Button>()->onClick.Add(offer, &MainMenu::InstallOffer::OnClickInstall);
    g.SetActive(false);
    return g;
}

void TopBar(MainMenu::MainMenuPanel& menu, GameObject& panel, bool withRewardButton) {
    const auto piece = [&menu](GameObject& g) { menu.AddToTopBar(&RectTransform::Of(g)); };
    piece(SoundToggle(panel, TOP_LEFT, {40.0f + TOP_BUTTON * 0.5f, TOP_ROW_Y}, TOP_BUTTON, Palette::CHIP, 0.55f));

    engine::Button& rate =
        RoundButton<RatingButton>(panel, "RatingButton", {0, 1}, {70.0f + TOP_BUTTON * 1.5f, TOP_ROW_Y});
    GameObject& star = Stretched(rate.GetGameObject(), "Icon");
    Label(star, ICON_STAR, TOP_BUTTON * 0.55f, Palette::GOLD, engine::FONT_ICONS);
    piece(rate.GetGameObject());

    engine::Button& gear = RoundButton(panel, SETTINGS_BUTTON, {0, 1}, {100.0f + TOP_BUTTON * 2.5f, TOP_ROW_Y});
    Label(Stretched(gear.GetGameObject(), "Icon"), ICON_GEAR, TOP_BUTTON * 0.55f, Palette::WHITE, engine::FONT_ICONS);
    gear.onClick.Add([] { SettingsPanel::Open(); });
    piece(gear.GetGameObject());

    piece(CoinChip(panel, {-205.0f, TOP_ROW_Y}));
    if (!withRewardButton) return;
    if (engine::Installer::Current()) piece(InstallButton(panel));
    GameObject& reward = Box(panel, REWARD_BUTTON, {1.0f, 1.0f}, {-205.0f, TOP_ROW_Y - 165.0f}, {280.0f, TOP_BUTTON});
    piece(reward);
    Fill(reward, Palette::VIDEO, TOP_BUTTON * 0.5f);
    reward.AddComponent<engine::Button>();
    GameObject& video = Box(reward, "Icon", {0.0f, 0.5f}, {72.0f, 0.0f}, {90.0f, 90.0f});
    Label(video, ICON_VIDEO, 76.0f, Palette::INK, engine::FONT_ICONS);
    GameObject& amount = Stretched(reward, "Amount", 124.0f, 24.0f);
    auto* button = reward.AddComponent<RewardCoinsButton>();
    button->SetRewardCoins(5);
    button->SetCoinsText(&LeftLabel(amount, "", 56.0f, Palette::INK));
}

MainMenu::MainMenuPanel& BuildMainMenuPanel(GameObject& canvas) {
    GameObject& g = Stretched(canvas, "MainMenuPanel");
    Backdrop(g);
    auto* panel = g.AddComponent<MainMenu::MainMenuPanel>();
    TopBar(*panel, g, true);
    Title(g);

    BigButton(g, RANDOM_BUTTON, -100.0f, 230.0f, Palette::GOLD, ICON_SHUFFLE, "Play", "Random words")
        .button->onClick.Add(panel, &MainMenu::MainMenuPanel::OnClickRandom);
    BigButton(g, CATEGORIES_BUTTON, -360.0f, 190.0f, Palette::MINT, ICON_GRID, "Categories", "")
        .button->onClick.Add(panel, &MainMenu::MainMenuPanel::OnClickCategories);
    const MenuButton quiz =
        BigButton(g, DAILY_BUTTON, -600.0f, 190.0f, Palette::CORAL, ICON_CALENDAR, "Daily Quiz", "10 words, once a day");
    quiz.button->onClick.Add(panel, &MainMenu::MainMenuPanel::OnClickDailyQuiz);
    quiz.button->GetGameObject().AddComponent<DailyQuizLook>()->Set(quiz);
    panel->SetDailyQuizButton(quiz.button);

    if (GameSettings::Default()->PrivatePolicySetting().enable) {
        GameObject& privacy = Box(g, PRIVACY_BUTTON, {0.5f, 0.0f}, {0.0f, 110.0f}, {560.0f, TOP_BUTTON});
        engine::Text& link = Label(privacy, "Privacy Policy", 46.0f, Palette::LINK);
        link.SetRaycastTarget(true);  // the whole line takes the tap
        auto* opener = privacy.AddComponent<PrivacyLink>();
        privacy.AddComponent<engine::Button>()->onClick.Add(opener, &PrivacyLink::OnClick);
    }

    // The daily reward's coins burst from wherever the reward panel stands.
    GameObject& emitter = Box(g, "CoinBlastEffect", {0.0f, 0.0f}, {}, {10.0f, 10.0f});
    auto* effect = emitter.AddComponent<CoinBlastEffect>();
    effect->SetCoinEffectTileUI(CoinPicture());
    const auto settings = Settings::Default();
    effect->SetStartVelocityXRange(settings->velocityX);
    effect->SetStartVelocityYRange(settings->velocityY);
    effect->SetScaleRange(settings->scale);
    effect->SetAngularVelocityRange(settings->angularVelocity);
    panel->SetCoinBlastEffect(effect);
    panel->SetCoinTarget(g.Find("CoinChip/CoinTarget"));
    panel->SetCoinCollectCurve(settings->coinCollectCurve);
    panel->SetCoinsBlastClip(engine::ClipLibrary::Get("CoinBurst"));
    panel->SetCoinCollectClip(engine::ClipLibrary::Get("CoinTick"));
    return *panel;
}

MainMenu::CategoriesPanel& BuildCategoriesPanel(GameObject& canvas) {
    GameObject& g = Stretched(canvas, "CategoriesPanel");
    Fill(g, Palette::BACKGROUND, 0.0f);
    auto* panel = g.AddComponent<MainMenu::CategoriesPanel>();

    GameObject& view = Stretched(g, CATEGORY_LIST, 0.0f, 0.0f, 0.0f, HEADER_HEIGHT);
    Fill(view, Palette::BACKGROUND, 0.0f);  // drags start anywhere on it
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    GameObject& content = Node(view, "Content");
    scroll->SetContent(&RectTransform::Of(content));
    content.AddComponent<TileGrid>();

    // Drawn over the list, so tiles scrolled up slide under it; it takes their touches too.
    GameObject& header = Node(g, "Header");
    RectTransform& hrt = RectTransform::Of(header);
    hrt.SetAnchors({0, 1}, {1, 1});
    hrt.SetPivot({0.5f, 1.0f});
    hrt.SetSizeDelta({0.0f, HEADER_HEIGHT});
    Fill(header, Palette::BACKGROUND, 0.0f);
    GameObject& shadow = Node(header, "Shadow");
    RectTransform& srt = RectTransform::Of(shadow);
    srt.SetAnchors({0, 0}, {1, 0});
    srt.SetPivot({0.5f, 1.0f});
    srt.SetSizeDelta({0.0f, 18.0f});
    Image(shadow, Palette::SHADOW);
    engine::Button& back = RoundButton(header, BACK_BUTTON, {0, 1}, {40.0f + TOP_BUTTON * 0.5f, TOP_ROW_Y});
    GameObject& arrow = Stretched(back.GetGameObject(), "Icon");
    Label(arrow, ICON_BACK, TOP_BUTTON * 0.7f, Palette::WHITE, engine::FONT_ICONS);
    back.onClick.Add(static_cast<ShowHidable*>(panel), &ShowHidable::Exit);
    // Beside the back button rather than centred, so a narrow phone's coin chip never reaches it.
    constexpr float TITLE_WIDTH = 400.0f;
    GameObject& title =
        Box(header, "Title", {0.0f, 1.0f}, {70.0f + TOP_BUTTON + TITLE_WIDTH * 0.5f, TOP_ROW_Y}, {TITLE_WIDTH, 120.0f});
    LeftLabel(title, "Categories", 64.0f, Palette::WHITE);
    CoinChip(header, {-205.0f, TOP_ROW_Y});

    panel->SetCategoryTileUIPrefab(CategoryTile());
    panel->SetContent(&RectTransform::Of(content));
    engine::PanelClipLook look;
    look.scales = false;  // the list covers the screen: it fades in over the menu
    panel->anim = &engine::AddPanelAnimator(g, look);
    g.SetActive(false);
    return *panel;
}

engine::Camera& BuildCamera(engine::Engine& e) {
    GameObject* object = e.CreateGameObject("Main Camera");
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(Palette::BACKGROUND);
    // The game scene's view, so the coins tumble as they do there.
    camera->SetOrthographicSize(FieldSettings::Default()->OrthographicSize(e.ScreenWidth(), e.ScreenHeight()));
    return *camera;
}

}  // namespace

void Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    const auto main = MainScene::Settings::Default();
    const engine::BuildBatch batch(e);
    BuildRunSingletons(e, main->coinRewardForWord);
    BuildCamera(e);
    GameObject& canvas = AddCanvas(e, "Canvas");
    auto* area = canvas.GetComponent<engine::Canvas>();
    area->SetMatchWidthOrHeight(0.5f);
    // A portrait menu on any screen; the camera's matching background fills the sides.
    area->SetMaxAspect(FieldSettings::PLAY_AREA_ASPECT);
    MainMenu::MainMenuPanel& menuPanel = BuildMainMenuPanel(canvas);
    MainMenu::CategoriesPanel& list = BuildCategoriesPanel(canvas);
    // Below the main panel's top bar, left, as the video button stands right.
    engine::Button& stats = RoundButton<PanelOpener>(menuPanel.GetGameObject(), STATISTICS_BUTTON, {0, 1},
                                                     {40.0f + TOP_BUTTON * 0.5f, TOP_ROW_Y - 165.0f});
    Label(Stretched(stats.GetGameObject(), "Icon"), ICON_CHART, TOP_BUTTON * 0.5f, Palette::ON_CHIP, engine::FONT_ICONS);
    auto* opener = stats.GetGameObject().GetComponent<PanelOpener>();
    opener->SetPanel(&BuildStatisticsPanel(canvas));
    stats.onClick.Add(opener, &PanelOpener::OnClick);
    auto* manager = e.CreateGameObject("UIManager")->AddComponent<MainMenu::UIManager>();
    manager->SetMainMenuPanel(&menuPanel);
    manager->SetCategoriesPanel(&list);
}

namespace {
constexpr Limits BURST_VELOCITY{-100, 100};   // canvas heights a second
constexpr Limits BURST_SCALE{0.01, 10};
constexpr Limits BURST_SPIN{-3600, 3600};     // degrees a second
constexpr Limits INSTANT_COINS{0, 1000000};
constexpr Limits COUNT_SECONDS{0, 60};
}  // namespace

std::shared_ptr<const Settings> Settings::Default() { return LoadAsset<Settings>(DEFAULT_NAME); }

Settings Settings::Read(const engine::Json& document, ContentReader& reader) {
    Settings s;
    if (const auto* b = reader.Object(document, "coinBlast", "")) {
        const Place p = "coinBlast";
        s.velocityX = ReadSpan(reader, *b, "velocityX", p, BURST_VELOCITY);
        s.velocityY = ReadSpan(reader, *b, "velocityY", p, BURST_VELOCITY);
        s.scale = ReadSpan(reader, *b, "scale", p, BURST_SCALE);
        s.angularVelocity = ReadSpan(reader, *b, "angularVelocity", p, BURST_SPIN);
    }
    s.coinCollectCurve = ReadSpeedCurve(reader, document, "coinCollectCurve", "");
    if (const auto* c = reader.Object(document, "coinCounter", "")) {
        s.maxInstantChange = reader.Int(*c, "maxInstantChange", "coinCounter", INSTANT_COINS);
        s.changeSeconds = reader.Number(*c, "changeSeconds", "coinCounter", COUNT_SECONDS);
    }
    return s;
}

}  // namespace game::MainMenuScene
