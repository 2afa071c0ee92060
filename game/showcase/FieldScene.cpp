/*
 * Plays one word over and over on the tile field without the rest of the game. A tapped tile that
 * carries the next needed letter advances _found, and the generator is then given the letters
 * still missing. A finished word bursts the field, starts again from the first letter and leaves
 * the field without targets for a short pause that Update counts down. Draw reads the same word
 * and count, so the bar along the top follows each tap.
 */
#include "game/showcase/FieldScene.h"

#include "game/scenes/MainScene.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/scenes/SceneKit.h"
#include "game/templates/TileTemplates.h"

namespace game {

namespace {

// Both times are in seconds.
constexpr float DEMO_TAP_INTERVAL = 0.5f;
constexpr float WORD_PAUSE = 0.3f;

}  // namespace

void FieldScene::Build(engine::Scene&) {
    engine::Engine& engine = engine::Engine::Current();
    const auto settings = FieldSettings::Default();
    const TileTemplates templates(settings);

    // The camera travels as it does in the game scene's daily quiz.
    const FieldRig rig = BuildFieldRig(engine, templates, MainScene::Settings::Default()->cameraSpeed);

    auto* scene = engine.CreateGameObject("FieldScene")->AddComponent<FieldScene>();
    // Awake subscribes through this generator; if it finds none, no tap is heard and no word is
    // handed out.
    scene->SetGenerator(rig.generator);
    scene->SetCameraController(rig.camera);
}

void FieldScene::Awake() {
    if (TilesGenerator* generator = _generator.Get()) {
        generator->TileClicked.Add(this, &FieldScene::TilesGeneratorOnTileClicked);
        // As in a game, the first screenful is blank; the word's letters come in after a pause.
        generator->SetTargetLetters(u"");
        _wordDelay = WORD_PAUSE;
    }
}

void FieldScene::OnDestroy() {
    // The generator may be gone before this object, so it is looked up again.
    if (TilesGenerator* generator = _generator.Get())
        generator->TileClicked.Remove(this, &FieldScene::TilesGeneratorOnTileClicked);
}

void FieldScene::Update() {
    const engine::InputState& input = GetGameObject().GetEngine().Input();
    // One touch anywhere ends the demo for good, as the flag is never cleared.
    for (const engine::Touch& t : input.Touches())
        if (t.phase == engine::TouchPhase::Began) _fingerSeen = true;
    if (input.GetKeyDown(engine::Key::B)) BreakEveryGroup();
    if (input.GetKeyDown(engine::Key::S))
        if (CameraController* controller = _cameraController.Get()) controller->Shake();
    // The letters are handed over once, on the frame the delay crosses zero; after that this test
    // fails until a finished word sets the delay again.
    if (_wordDelay > 0.0f) {
        _wordDelay -= engine::Time::DeltaTime();
        // A matching tile tapped during the pause still counts, so only the remainder is sent: ORD
        // if the W was already found.
        if (_wordDelay <= 0.0f)
            if (TilesGenerator* generator = _generator.Get()) generator->SetTargetLetters(_word.substr(_found));
    }
    if (!_fingerSeen) {
        _demoTimer += engine::Time::DeltaTime();
        if (_demoTimer >= DEMO_TAP_INTERVAL) {
            // Reset to zero, not reduced by the interval, so a long frame is followed by one tap
            // and not by several in a row.
            _demoTimer = 0.0f;
            DemoTap();
        }
    }
}

void FieldScene::TilesGeneratorOnTileClicked(Tile* tile) {
    TilesGenerator* generator = _generator.Get();
    if (!generator) return;
    const auto* letterTile = dynamic_cast<const LetterTile*>(tile);
    // The order of the tests matters: the cast gives null for tiles without a letter, and _found
    // must be below the length before it is used as an index.
    if (letterTile && _found < _word.size() && letterTile->Letter() == _word[_found]) {
        ++_found;
        if (_found == _word.size()) {
            // As a completed word does in the game: what is left of the field bursts.
            BreakEveryGroup();
            // From here the word starts over; the field gets its letters only when the delay set
            // below runs out.
            _found = 0;
            _wordDelay = WORD_PAUSE;
            generator->SetTargetLetters(u"");
        } else {
            // After the W of WORD the field is asked for ORD.
            generator->SetTargetLetters(_word.substr(_found));
        }
    }
    // Right or wrong, the tapped tile is marked pressed. DemoTap passes over pressed tiles, so it
    // does not choose the same one twice.
    tile->SetPressed(true);
}

void FieldScene::BreakEveryGroup() {
    if (TilesGenerator* generator = _generator.Get())
        for (const auto& group : generator->Tiles())
            if (group) group->Break(false);
}

// The needed letter lowest on screen, tapped as a finger would, minus the finger.
void FieldScene::DemoTap() {
    TilesGenerator* generator = _generator.Get();
    const engine::Camera* camera = engine::Camera::Main(GetGameObject().GetEngine());
    if (!generator || !camera || _found >= _word.size()) return;
    const float height = static_cast<float>(GetGameObject().GetEngine().ScreenHeight());
    LetterTile* best = nullptr;
    float bestY = 0.0f;
    for (const auto& group : generator->Tiles()) {
        if (!group) continue;
        for (const auto& ref : group->Tiles()) {
            auto* tile = dynamic_cast<LetterTile*>(ref.Get());
            if (!tile || tile->Pressed() || tile->Letter() != _word[_found]) continue;
            const float y = camera->WorldToScreenPoint(tile->GetTransform().Position()).y;
            // On a screen 1000 pixels high only tiles between 100 and 850 qualify, which keeps the
            // demo away from both edges.
            if (y < height * 0.1f || y > height * 0.85f) continue;
            // The smallest y wins, and of two equal ones the first found is kept.
            if (!best || y < bestY) {
                best = tile;
                bestY = y;
            }
        }
    }
    if (best) best->OnTouchDown();
}

void FieldScene::Draw(engine::RenderContext& ctx) {
    engine::GlyphAtlas* atlas = ctx.engine.Atlas();
    if (!atlas) return;
    // The word along the top: found letters bright, the rest dim, the next one underlined.
    const float w = static_cast<float>(ctx.engine.ScreenWidth());
    // All sizes follow from the screen's width. At 1000 pixels a slot is 120, the four letters
    // take 480 and start at 260, and the bar is 540 wide, half a slot more than its letters.
    const float slot = w * 0.12f;
    const float top = w * 0.09f;
    const float left = (w - slot * static_cast<float>(_word.size())) * 0.5f;
    engine::DrawCommand bar;
    bar.kind = engine::ShapeKind::RoundedRect;
    bar.cx = w * 0.5f;
    bar.cy = top;
    bar.width = slot * static_cast<float>(_word.size()) + slot * 0.5f;
    bar.height = slot * 1.15f;
    bar.param = slot * 0.3f;
    bar.color = {0.04f, 0.05f, 0.12f, 0.92f};
    bar.layer = 100;
    ctx.list.Add(bar);
    for (size_t i = 0; i < _word.size(); ++i) {
        // The cast to one char holds for plain ASCII letters such as those of WORD; a letter
        // beyond that range would be cut short.
        const std::string letter(1, static_cast<char>(_word[i]));
        const engine::Rect box{left + slot * static_cast<float>(i), top - slot * 0.5f, slot, slot};
        engine::TextStyle style;
        style.pixelSize = slot * 0.8f;
        style.color = i < _found ? engine::Color::White() : engine::Color{1, 1, 1, 0.35f};
        style.layer = 101;
        engine::EmitText(ctx.list, *atlas, engine::FONT_GAME, letter, box, style);
        if (i == _found) {
            // Copied from the bar for its rounded shape; the place, size, colour and layer are all
            // set anew. With a slot of 120 the mark is 60 wide and centred 54 below the letters'
            // middle, still inside the bar.
            engine::DrawCommand mark = bar;
            mark.cx = box.x + slot * 0.5f;
            mark.cy = top + slot * 0.45f;
            mark.width = slot * 0.5f;
            mark.height = slot * 0.07f;
            mark.param = mark.height * 0.5f;
            mark.color = {1.0f, 0.82f, 0.35f, 1.0f};
            mark.layer = 101;
            ctx.list.Add(mark);
        }
    }
}

}  // namespace game
