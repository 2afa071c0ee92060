// The game scene "Main": the level manager over the travelling camera, the tile field and the
// gameplay panel, with the success and fail bursts, the shared panels and a sound button. Its
// values come from the content asset "Main" (speeds, coins per word, the bursts) and "Field".
// Every finished game also logs its result as one line.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class Scene;
}

namespace game {

class ContentReader;
class LevelManager;
class TileTemplates;

class MainScene : public engine::Component {
public:
    static constexpr const char* NAME = "Main";

    // The authored values of the asset "Main".
    struct Settings {
        // No values of their own: every one comes from the content, which must give it.
        struct Burst {
            engine::Color colors[2];
            int burstCount = 0;
            float lifetime = 0;
            engine::Vector2 speed;
            engine::Vector2 size;
            float gravity = 0;
        };
        engine::Vector2 minAndMaxSpeed;
        float cameraSpeed = 0;  // the camera's own speed, which the daily quiz keeps (and the field scene uses)
        int coinRewardForWord = 0;
        Burst tileSuccessEffect;
        Burst tileFailEffect;

        // Throws engine::FormatError naming the file and the place of every problem.
        static constexpr const char* DEFAULT_NAME = "Main";
        static std::shared_ptr<const Settings> Default();
        static Settings Read(const engine::Json& document, ContentReader& reader);
    };

    static void Build(engine::Scene& scene);
    // Where frames are drawn: lays out a copy of this scene's panels as Build does, rasterizes
    // their text at every size they show, and takes the copy away before anything in it wakes.
    // For the start-up scene, so that the first game scene finds its text ready. In parts, a
    // frame's work each: the play panel (0), the result panels (1).
    static constexpr int WARM_PANEL_PARTS = 2;
    static void WarmPanelsAhead(engine::Engine& engine, int part);
    // Where frames are drawn: reads ahead the content that the first game scene's build would
    // read first (the categories and their words), so that its loading frame does not. A fault
    // in it is left to that build to report.
    static void ReadContentAhead(engine::Engine& engine);
    // Where frames are drawn: builds the scene's own objects once as Build does, rasterizes
    // their text, and takes them away before anything in them wakes, so that the first game
    // scene's loading frame runs code the page has met before (a browser compiles each function
    // at its first call) and finds the field's templates made and its text ready.
    static void RehearseBuildAhead(engine::Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

    // Logs "Game won: level 1, 4 of 4 words" or "Game lost: daily quiz, 3 of 10 words".
    void LevelManagerOnGameResulted(bool success);

private:
    // Everything but the run's singletons.
    static void BuildPlay(engine::Engine& engine, const Settings& main, const TileTemplates& templates);
};

}  // namespace game
