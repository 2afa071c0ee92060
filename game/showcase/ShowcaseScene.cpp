#include "game/showcase/ShowcaseScene.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/showcase/PanelLoop.h"
#include "game/scenes/SceneKit.h"
#include "game/showcase/ShowcaseButton.h"

using namespace engine;

namespace game {

namespace {
const Color NAVY{0.09f, 0.11f, 0.20f, 1};
const Color CARD{0.17f, 0.20f, 0.33f, 1};
const Color CANDY[] = {{0.98f, 0.42f, 0.45f, 1}, {1.00f, 0.66f, 0.30f, 1}, {0.99f, 0.83f, 0.33f, 1},
                       {0.42f, 0.85f, 0.55f, 1}, {0.35f, 0.72f, 0.98f, 1}, {0.67f, 0.52f, 0.98f, 1},
                       {0.96f, 0.50f, 0.80f, 1}};

SpriteRenderer& AddSprite(GameObject& parent, const std::string& name, Vector3 at, SpritePtr sprite, Color color,
                          int order = 0) {
    GameObject* g = parent.GetEngine().CreateGameObject(name, &parent);
    g->GetTransform().SetLocalPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return *r;
}

}  // namespace

void BuildShowcaseScene(Scene&) {
    Engine& e = Engine::Current();

    GameObject* cameraObject = e.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(NAVY);
    cameraObject->GetTransform().SetPosition({0, 0, -10});

    GameObject* world = e.CreateGameObject("World");

    // The four shapes, each on its own colour.
    const float shapeY = 4.6f;
    AddSprite(*world, "RoundedRect", {-3.6f, shapeY, 0}, Sprite::Shape(ShapeKind::RoundedRect, {1.8f, 1.8f}, 0.35f),
              CANDY[0]);
    AddSprite(*world, "Circle", {-1.2f, shapeY, 0}, Sprite::Shape(ShapeKind::Circle, {1.8f, 1.8f}), CANDY[4]);
    AddSprite(*world, "Diamond", {1.2f, shapeY, 0}, Sprite::Shape(ShapeKind::Diamond, {1.5f, 1.9f}), CANDY[2]);
    AddSprite(*world, "Ring", {3.6f, shapeY, 0}, Sprite::Shape(ShapeKind::Ring, {1.8f, 1.8f}, 0.3f), CANDY[5]);

    // Every capital on a small tile, seven to a row.
    const auto tile = Sprite::Shape(ShapeKind::RoundedRect, {1.2f, 1.2f}, 0.25f);
    for (int i = 0; i < 26; ++i) {
        const float x = -4.2f + static_cast<float>(i % 7) * 1.4f;
        const float y = 2.2f - static_cast<float>(i / 7) * 1.4f;
        const std::string letter(1, static_cast<char>('A' + i));
        SpriteRenderer& back = AddSprite(*world, "Tile" + letter, {x, y, 0}, tile, CANDY[i % 7], 0);
        AddSprite(back.GetGameObject(), "Glyph", {0, 0, 0}, Sprite::Glyph(FONT_GAME, 'A' + i, 0.8f), Color::White(), 1);
    }

    // A burst that the button sets off, over the letters.
    GameObject* burstObject = e.CreateGameObject("Burst", world);
    burstObject->GetTransform().SetLocalPosition({2.8f, -2.0f, 0});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->Main().startColor = CANDY[1];
    burst->Main().duration = 1.2f;
    burst->Main().looping = true;
    burst->Main().startLifetime = 1.0f;
    burst->Main().startSpeed = {2.0f, 4.0f};
    burst->Main().startSize = {0.18f, 0.34f};
    burst->Main().gravityModifier = 4.0f;
    burst->Main().shape = ShapeKind::Diamond;
    burst->Main().sortingOrder = 5;
    burst->Emission().burstCount = 24;

    // The interface: text at several sizes, an animated card and a button.
    GameObject& canvas = AddCanvas(e, "Canvas");
    const auto text = [](GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
                         const std::string& words, float fontSize, Color color = Color::White()) -> Text& {
        return Label(Box(parent, name, anchor, at, size), words, fontSize, color);
    };
    text(canvas, "Title", TOP_CENTER, {0, -110}, {1000, 140}, "Showcase", 110);
    text(canvas, "Size64", TOP_CENTER, {0, -220}, {1000, 80}, "Text at 64 px", 64, CANDY[2]);
    text(canvas, "Size40", TOP_CENTER, {0, -290}, {1000, 50}, "Forty pixels, crisp and centred", 40, {0.85f, 0.88f, 1, 1});
    text(canvas, "Size28", TOP_CENTER, {0, -336}, {1000, 40}, "28 px: the quick brown fox jumps over the lazy dog", 28,
         {0.7f, 0.74f, 0.9f, 1});

    const Vector2 bottom{0.5f, 0.0f};
    GameObject& card = Box(canvas, "AnimatedCard", bottom, {0, 520}, {760, 220});
    Image(card, CARD, ShapeKind::RoundedRect, 40);
    text(card, "CardText", CENTER, {0, 0}, {700, 120}, "Show / Hide", 72);
    AddPanelAnimator(card);
    card.AddComponent<PanelLoop>();

    GameObject& buttonObject = Box(canvas, "Button", bottom, {0, 220}, {560, 170});
    Fill(buttonObject, CANDY[3], 85);
    buttonObject.AddComponent<Button>();
    Text& buttonLabel = text(buttonObject, "Label", CENTER, {0, 0}, {540, 150}, "Tap me", 68, NAVY);
    auto* showcase = buttonObject.AddComponent<ShowcaseButton>();
    showcase->SetLabel(&buttonLabel);
    showcase->SetBurst(burst);
}

}  // namespace game
