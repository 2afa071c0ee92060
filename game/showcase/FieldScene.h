// A working scene for the tile field alone: the camera travels up, the
// field grows and is trimmed, tapping a tile marks it pressed (the needed letters of "WORD" in
// turn move the word on), B breaks every group, S shakes the camera. Until a finger lands, a
// demo tap presses the next needed letter every second so a headless run shows play.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/TilesGenerator.h"

namespace engine {
class Scene;
}

namespace game {

class FieldScene : public engine::Component {
public:
    static constexpr const char* NAME = "Field";
    static void Build(engine::Scene& scene);

    void SetGenerator(TilesGenerator* generator) { _generator = generator; }
    void SetCameraController(CameraController* controller) { _cameraController = controller; }
    const std::u16string& Word() const { return _word; }
    size_t FoundLetters() const { return _found; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Draw(engine::RenderContext& ctx) override;
    bool DrawsSomething() const override { return true; }

private:
    void TilesGeneratorOnTileClicked(Tile* tile);
    void BreakEveryGroup();
    void DemoTap();

    engine::Ref<TilesGenerator> _generator;
    engine::Ref<CameraController> _cameraController;
    std::u16string _word = u"WORD";
    size_t _found = 0;
    bool _fingerSeen = false;
    float _demoTimer = 0.0f;
    float _wordDelay = 0.0f;  // seconds until the word's letters are handed to the field
};

}  // namespace game
