/*
 * Draws the icon from five stacked pieces on a square canvas: a tile with its shadow and shine,
 * and a letter with its own shadow. Piece places an object by its offset from the parent and by
 * its size, and Shape or Letter then gives it something to draw. Nothing moves or takes input.
 */
#include "game/showcase/IconScene.h"

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game::IconScene {

namespace {

constexpr float SIDE = 512.0f;  // reference units of the square canvas
constexpr engine::Color TILE{0.50f, 0.32f, 0.92f, 1.0f};  // white reads on it at 4.5:1
constexpr engine::Color SHADOW{0.33f, 0.20f, 0.66f, 1.0f};
constexpr engine::Color SHINE{1.0f, 1.0f, 1.0f, 0.22f};
constexpr engine::Color LETTER{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color LETTER_SHADOW{0.20f, 0.10f, 0.45f, 0.55f};

engine::GameObject& Piece(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& g = *parent.GetEngine().CreateGameObject(name, &parent);
    engine::RectTransform& rt = engine::RectTransform::Of(g);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

void Shape(engine::GameObject& g, engine::Color color, float radius) {
    auto* image = g.AddComponent<engine::UIImage>();
    image->SetShape(engine::ShapeKind::RoundedRect, radius);
    image->SetColor(color);
    // The picture is only looked at, so its pieces stay out of touch handling.
    image->SetRaycastTarget(false);
}

void Letter(engine::GameObject& g, engine::Color color) {
    auto* text = g.AddComponent<engine::Text>();
    text->SetText("W");
    text->SetFont(engine::FONT_GAME);
    text->SetFontSize(300.0f);
    text->SetColor(color);
    text->SetRaycastTarget(false);
}

}  // namespace

void Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    auto* camera = e.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetMain(true);
    // Zero alpha leaves the area around the rounded tile clear in the saved picture.
    camera->SetBackgroundColor({0, 0, 0, 0});
    auto* canvas = e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    // The layout is in units of a 512 square, so at 256 by 256 the tile of 440 comes out 220
    // pixels wide.
    canvas->SetReferenceResolution({SIDE, SIDE});
    canvas->SetMatchWidthOrHeight(0.5f);
    engine::GameObject& root = canvas->GetGameObject();
    // Added from back to front. The shadow is as large as the tile but 30 units lower, so only a
    // strip of it shows along the bottom edge.
    Shape(Piece(root, "Shadow", {0, -22}, {440, 440}), SHADOW, 104);
    Shape(Piece(root, "Tile", {0, 8}, {440, 440}), TILE, 104);
    // The radius is half the height of 44, which makes both ends fully round. The strip spans 156
    // to 200, inside the tile's top edge at 228.
    Shape(Piece(root, "Shine", {0, 178}, {340, 44}), SHINE, 22);
    Letter(Piece(root, "LetterShadow", {0, -6}, {440, 440}), LETTER_SHADOW);
    Letter(Piece(root, "Letter", {0, 8}, {440, 440}), LETTER);
}

}  // namespace game::IconScene
