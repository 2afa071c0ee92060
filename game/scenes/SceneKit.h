// The vocabulary every scene and template is built with. A scene builder is a short list of
// what the scene contains:
//
//     void MyScene::Build(engine::Scene&) {
//         engine::Engine& e = engine::Engine::Current();
//         const FieldRig rig = BuildFieldRig(e, templates, speed);   // world: camera and field
//         GameObject& canvas = AddCanvas(e, "Canvas");               // interface
//         GameObject& chip = Box(canvas, "Chip", TOP_LEFT, {40, -40}, {300, 96});
//         Image(chip, CHIP_COLOR, engine::ShapeKind::RoundedRect, 48);
//         Label(Stretched(chip, "Text"), "Level 1", 52, TEXT_COLOR);
//     }
//
// Interface sizes are in the canvas's reference pixels (1080 wide). Content values are read with
// the readers in game/content/ContentValues.h. A scene build already runs in a construction
// batch; a builder that may also run on its own (a template, a panel a test builds) opens an
// engine::BuildBatch, which joins the open one. Panels get their show/hide clips from
// engine::AddPanelAnimator.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class CameraController;
class TileTemplates;
class TilesGenerator;

inline constexpr engine::Vector2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
inline constexpr engine::Vector2 TOP_CENTER{0.5f, 1.0f};
inline constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr engine::Vector2 MIDDLE_LEFT{0.0f, 0.5f};

// ---- objects

// A plain child.
engine::GameObject& Node(engine::GameObject& parent, const char* name);
// A child of fixed size placed relative to one anchor point of its parent.
engine::GameObject& Box(engine::GameObject& parent, const char* name, const engine::Vector2& anchor,
                        const engine::Vector2& position, const engine::Vector2& size);
// A child covering its parent, less the given insets.
engine::GameObject& Stretched(engine::GameObject& parent, const char* name, float left = 0, float right = 0,
                              float bottom = 0, float top = 0);
// Names are taken as plain pointers: a literal is then one constant at each of the many uses.
inline engine::GameObject& Node(engine::GameObject& parent, const std::string& name) { return Node(parent, name.c_str()); }
inline engine::GameObject& Box(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
                               const engine::Vector2& position, const engine::Vector2& size) {
    return Box(parent, name.c_str(), anchor, position, size);
}
// An interface root drawn over the world.
engine::GameObject& AddCanvas(engine::Engine& engine, const char* name);

// ---- layout of an object that exists

engine::RectTransform& Stretch(engine::GameObject& g, float left = 0, float right = 0, float bottom = 0,
                               float top = 0);
// A strip along the top (or bottom) edge of the parent, inset at the sides.
engine::RectTransform& Strip(engine::GameObject& g, bool top, float inset, float height, float fromEdge);

// ---- what an object shows

// A picture that lets touches through.
engine::UIImage& Image(engine::GameObject& g, const engine::Color& color,
                       engine::ShapeKind shape = engine::ShapeKind::RoundedRect, float param = 0);
// A surface that takes the touches landing on it (a card, a backdrop, a button's face).
engine::UIImage& Fill(engine::GameObject& g, const engine::Color& color, float radius = 0);
// Centred text that lets touches through.
engine::Text& Label(engine::GameObject& g, const char* text, float size, const engine::Color& color,
                    int font = engine::FONT_GAME);
inline engine::Text& Label(engine::GameObject& g, const std::string& text, float size, const engine::Color& color,
                           int font = engine::FONT_GAME) {
    return Label(g, text.c_str(), size, color, font);
}
// A button on a fixed-size object: a face rounded to half its height and a centred caption
// ("Label") that fills it.
engine::Button& PillButton(engine::GameObject& g, const engine::Color& face, const char* caption, float size,
                           const engine::Color& ink);
// A "Share" pill button that shares what `make` returns and says on its caption how it went.
class ShareButton;
ShareButton& SharePillButton(engine::GameObject& g, const engine::Color& face, float size, const engine::Color& ink,
                             engine::Function<std::string()> make);
// A gold diamond with a lighter facet, `size` across.
void Diamond(engine::GameObject& g, const engine::Color& coin, const engine::Color& shine, const engine::Vector2& size);
// A round button showing the sound's state as an icon; it turns the sound on and off.
engine::GameObject& SoundToggle(engine::GameObject& parent, const engine::Vector2& anchor, const engine::Vector2& position,
                                float size, const engine::Color& back, float iconScale);

// ---- templates

// A bare interface rectangle of one colour, sized by whoever makes it.
engine::TemplateRef ImageTemplate(const char* name, const engine::Color& color);

// ---- the world of the game: the travelling camera, the touch input and the tile field

struct FieldRig {
    CameraController* camera = nullptr;
    TilesGenerator* generator = nullptr;
};
// The camera rig (which travels at `cameraSpeed`; its camera shakes about its resting place and
// is fitted to the field's width), the touch input and the tile generator, whose first group
// starts just inside the view.
FieldRig BuildFieldRig(engine::Engine& engine, const TileTemplates& templates, float cameraSpeed);

}  // namespace game
