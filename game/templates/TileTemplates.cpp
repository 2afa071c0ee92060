#include "game/templates/TileTemplates.h"

#include "game/templates/BurstTemplate.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/LetterGroup.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/SpriteLetter.h"
#include "game/gameplay/SpriteSizeConstraintner.h"
#include "game/settings/LargeLetters.h"
#include "game/settings/Settings.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Draw order inside a tile; tiles never overlap, so one set of orders serves all.
constexpr int ORDER_DIVIDER = -10;
constexpr int ORDER_SHADOW = 0;
constexpr int ORDER_FACE = 1;
constexpr int ORDER_SHINE = 2;
constexpr int ORDER_LETTER_SHADOW = 3;
constexpr int ORDER_LETTER = 4;
constexpr int ORDER_BURST = 20;

// How far the face sits above its shadow, and so how far it sinks when pressed.
constexpr float DEPTH = 0.09f;

struct Spot {
    float x, y;  // in tile spacings
    bool letter;
};

struct Arrangement {
    const char* name;
    std::vector<Spot> spots;
    bool letterGroup;
};

// Three columns at most (x within one spacing of the centre), so the margins beside the field
// stay free for the game's buttons.
const std::vector<Arrangement>& Arrangements() {
    static const std::vector<Arrangement> all = {
        {"LetterPair", {{-0.5f, 0, true}, {0.5f, 0, true}}, true},
        {"LetterTrio", {{-1, 0, true}, {0, 0, true}, {1, 0, true}}, true},
        {"LetterPairLeft", {{-1, 0, true}, {0, 0, true}}, true},
        {"LetterPairRight", {{0, 0, true}, {1, 0, true}}, true},
        {"LetterStaggerUp", {{-0.5f, -0.15f, true}, {0.5f, 0.15f, true}}, true},
        {"LetterStaggerDown", {{-1, 0.15f, true}, {0, -0.15f, true}, {1, 0.15f, true}}, true},
        {"LetterTrioBlankMiddle", {{-1, 0, true}, {0, 0, false}, {1, 0, true}}, true},
        {"BlankPair", {{-0.5f, 0, false}, {0.5f, 0, false}}, false},
        {"BlankTrio", {{-1, 0, false}, {0, 0, false}, {1, 0, false}}, false},
        {"BlankWidePair", {{-1, 0, false}, {1, 0, false}}, false},
        {"BlankStagger", {{-0.5f, 0.15f, false}, {0.5f, -0.15f, false}}, false},
    };
    return all;
}

template <class Name>
GameObject* Make(const Name& name, GameObject* parent, Vector3 local = {}) {
    GameObject* go = engine::Engine::Current().CreateGameObject(name, parent);
    go->GetTransform().SetLocalPosition(local);
    return go;
}

engine::SpriteRenderer* Shape(GameObject* parent, const char* name, const Vector3& local, engine::SpritePtr sprite,
                              const Color& color, int order) {
    GameObject* go = Make(name, parent, local);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

SpriteLetter* Glyph(GameObject* parent, const char* name, const Vector3& local, const Color& color, int order,
                    const Vector2& box) {
    engine::SpriteRenderer* r = Shape(parent, name, local, nullptr, color, order);
    auto* glyph = r->GetGameObject().AddComponent<SpriteLetter>();
    glyph->SetSpriteRenderer(r);
    auto* fit = r->GetGameObject().AddComponent<SpriteSizeConstraintner>();
    fit->SetMaxWidthAndHeight(box);
    // Letters change after the group is made: keep the glyph fitted to whichever it shows.
    fit->SetUpdateContinues(true);
    return glyph;
}

Tile* BuildTile(GameObject* group, const std::string& name, const Vector3& local, bool letter, const FieldSettings& s) {
    GameObject* root = Make(name, group, local);
    root->AddComponent<engine::BoxCollider2D>()->SetSize({s.touchSize, s.touchSize});
    Tile* tile = letter ? root->AddComponent<LetterTile>() : root->AddComponent<Tile>();
    tile->SetColors(s.palette);

    const Vector2 faceSize{s.tileSize, s.tileSize};
    const auto face = engine::Sprite::Shape(engine::ShapeKind::RoundedRect, faceSize, s.cornerRadius);
    const auto shine = engine::Sprite::Shape(engine::ShapeKind::RoundedRect,
                                             {s.tileSize * 0.62f, s.tileSize * 0.1f}, s.tileSize * 0.05f);
    const Color shadow{0.02f, 0.03f, 0.09f, 0.45f};
    const Color shineColor{1, 1, 1, 0.18f};

    GameObject* normal = Make("Normal", root);
    Shape(normal, "Shadow", {0, -DEPTH, 0}, face, shadow, ORDER_SHADOW);
    engine::SpriteRenderer* normalFace = Shape(normal, "Face", {}, face, Color::White(), ORDER_FACE);
    Shape(normal, "Shine", {0, s.tileSize * 0.36f, 0}, shine, shineColor, ORDER_SHINE);

    GameObject* pressed = Make("Pressed", root);
    engine::SpriteRenderer* pressedFace = Shape(pressed, "Face", {0, -DEPTH, 0}, face, Color::White(), ORDER_FACE);
    pressed->SetActive(false);

    tile->colorRenderers = {normalFace, pressedFace};
    tile->normalAndPressedGroups = {normal, pressed};

    if (auto* letterTile = dynamic_cast<LetterTile*>(tile)) {
        // Tiles made after the switch show it; the field renews itself within seconds.
        const Vector2 box = Settings::LargeLetters() ? s.letterBox * LargeLetters::TILE_LETTER_SCALE : s.letterBox;
        letterTile->SetSpriteLetters({
            Glyph(normal, "LetterShadow", {0, -0.045f, 0}, s.letterShadow, ORDER_LETTER_SHADOW, box),
            Glyph(normal, "Letter", {}, s.letterColor, ORDER_LETTER, box),
            Glyph(pressed, "Letter", {0, -DEPTH, 0}, s.letterColor, ORDER_LETTER, box),
        });
        letterTile->SetLetter(u'A');
    }
    return tile;
}

engine::TemplateRef MakeGroupTemplate(const Arrangement& arrangement, std::shared_ptr<const FieldSettings> settings,
                                      engine::TemplateRef breakEffect) {
    const engine::ObjectName name = GameObject::MakeName(arrangement.name);
    return engine::MakeTemplate(arrangement.name, [arrangement, name, settings, breakEffect](GameObject* parent) {
        GameObject* root = Make(name, parent);
        Group* group = arrangement.letterGroup ? root->AddComponent<LetterGroup>() : root->AddComponent<Group>();
        group->tileBreakEffectPrefab = breakEffect;
        int index = 0;
        for (const Spot& spot : arrangement.spots) {
            const Vector3 local{spot.x * settings->tileSpacing, spot.y * settings->tileSpacing, 0};
            group->tiles.emplace_back(
                BuildTile(root, "Tile" + std::to_string(index++), local, spot.letter, *settings));
        }
        return root;
    });
}

// White: each tile tints its own burst when it breaks.
engine::TemplateRef MakeBreakEffect(const std::shared_ptr<const FieldSettings>& settings) {
    const FieldSettings::BreakEffect& e = settings->breakEffect;
    return MakeBurstTemplate("TileBreakEffect", BurstLook{e.burstCount, e.lifetime, e.speed, e.size, e.gravity},
                             Color::White(), Color::White(), 0.7f, ORDER_BURST);
}

engine::TemplateRef MakeDividerLine() {
    return engine::MakeTemplate("DividerLine", [](GameObject* parent) {
        GameObject* root = Make("DividerLine", parent);
        const auto dot = engine::Sprite::Shape(engine::ShapeKind::Circle, {0.07f, 0.07f});
        constexpr int DOTS = 11;
        for (int i = 0; i < DOTS; ++i) {
            const float x = (static_cast<float>(i) - (DOTS - 1) * 0.5f) * 0.5f;
            Shape(root, "Dot", {x, 0, 0}, dot, Color{1, 1, 1, 0.14f}, ORDER_DIVIDER);
        }
        return root;
    });
}

}  // namespace

const TileTemplates& TileTemplates::For(const std::shared_ptr<const FieldSettings>& settings) {
    static std::unique_ptr<const TileTemplates> kept;
    if (!kept || kept->_settings != settings) kept = std::make_unique<const TileTemplates>(settings);
    return *kept;
}

TileTemplates::TileTemplates(std::shared_ptr<const FieldSettings> settings) : _settings(std::move(settings)) {
    _breakEffect = MakeBreakEffect(_settings);
    _dividerLine = MakeDividerLine();
    for (const Arrangement& a : Arrangements())
        _groups.push_back({MakeGroupTemplate(a, _settings, _breakEffect), a.letterGroup});
}

}  // namespace game
