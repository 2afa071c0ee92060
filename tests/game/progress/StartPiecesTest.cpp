// The game's start in pieces, as a page runs it over its first frames: nothing is built before
// the content check is over, and the pieces end where the start in one go ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "game/Game.h"
#include "game/progress/SceneNames.h"
#include "game/progress/Verbose.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameContent.h"
#include "tests/game/RunStatics.h"
#include "ProgressTestSupport.h"

using namespace game;
using progress_tests::FixtureDir;
using progress_tests::ProgressTest;

namespace {

// What a start leaves behind, in a form that outlives its harness, so two runs can be compared.
// The piece count and sceneBeforeLast are filled in only by the start in pieces.
struct Outcome {
    LaunchResult result;
    int pieces = 0;
    std::string sceneBeforeLast;  // the active scene before the last piece ran
    std::string scene;
    std::vector<std::string> log;
};

// StartPiece returns true once the start is over. The active scene is noted before each piece, so
// after the loop sceneBeforeLast holds the scene that the finishing piece found.
Outcome StartInPieces(engine::Harness& h, const GameLaunch& launch) {
    Outcome out;
    Game g(h.GetEngine(), launch);
    for (;;) {
        out.sceneBeforeLast = h.GetEngine().ActiveScene().Name();
        ++out.pieces;
        if (g.StartPiece(out.result)) break;
    }
    LaunchResult again;
    EXPECT_TRUE(g.StartPiece(again)) << "a start that is over stays over";
    // The extra call gives -1 even where the start itself was refused with status 2, so a refusal
    // is reported once.
    EXPECT_EQ(again.status, -1);
    out.scene = h.GetEngine().ActiveScene().Name();
    // The text is copied because the caller destroys the harness, and its log with it, before the
    // logs are compared.
    for (const auto& line : h.LogLines().Lines()) out.log.push_back(line.text);
    return out;
}

Outcome StartAtOnce(engine::Harness& h, const GameLaunch& launch) {
    Outcome out;
    Game g(h.GetEngine(), launch);
    out.result = g.Start();
    out.scene = h.GetEngine().ActiveScene().Name();
    for (const auto& line : h.LogLines().Lines()) out.log.push_back(line.text);
    return out;
}

}  // namespace

class StartPieces : public ProgressTest {};

TEST_F(StartPieces, EndWhereTheStartInOneGoEnds) {
    struct Case {
        const char* what;
        std::string fixture;  // content laid over the shipped files ("" for none)
        GameLaunch launch;
        std::string scene;  // where the start ends
        int status;
    };
    GameLaunch verbose;
    verbose.verbose = true;
    GameLaunch noScene;
    noScene.scene = "Nowhere";
    GameLaunch noCategory;
    noCategory.category = "Nowhere";
    // Status -1 means the start went through, which includes ending in the content error scene.
    // Status 2 is a refusal, and its empty scene name marks that no scene is to be built.
    const Case cases[] = {
        {"sound content", "", verbose, SceneNames::STARTUP, -1},
        {"a bad word", "bad_word", verbose, ContentErrorScene::NAME, -1},
        {"malformed files", "malformed", {}, ContentErrorScene::NAME, -1},
        {"an unknown scene", "", noScene, "", 2},
        {"an unknown category", "", noCategory, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made once for both runs. Each call makes a folder with a new name, and since content
        // errors quote the path, two folders would make the logs differ.
        const std::string dir = FixtureDir(c.fixture);
        Outcome pieces, once;
        for (Outcome* out : {&pieces, &once}) {
            // One for each run, declared before the harness starts, so the second run does not
            // begin with what the first left behind.
            game_tests::RunStatics statics;
            engine::HarnessOptions o;
            o.contentDir = dir;
            engine::Harness& h = Start(std::move(o));
            // A refused start has to leave this scene active, whatever its name is.
            const std::string before = h.GetEngine().ActiveScene().Name();
            *out = out == &pieces ? StartInPieces(h, c.launch) : StartAtOnce(h, c.launch);
            if (c.scene.empty()) {
                EXPECT_EQ(out->scene, before) << "a refused start builds no scene";
            }
            harness.reset();  // before the statics are cleared
            // The verbose setting outlives the harness, and without this it would carry over into
            // the next run.
            Verbose::ResetForTests();
        }
        EXPECT_EQ(pieces.result.status, c.status) << pieces.result.message;
        EXPECT_EQ(pieces.result.status, once.result.status);
        EXPECT_EQ(pieces.result.message, once.result.message);
        EXPECT_EQ(pieces.log, once.log);
        if (!c.scene.empty()) {
            EXPECT_EQ(pieces.scene, c.scene);
            EXPECT_EQ(once.scene, c.scene);
        }
        // Bad content goes through as many pieces as sound content, because its error scene is
        // simply the first scene. Refused starts are left out of the count.
        if (c.status < 0) {
            // A piece for the settings, one per content file, one for the first scene.
            EXPECT_EQ(pieces.pieces, static_cast<int>(GameContentFiles().size()) + 2);
            EXPECT_NE(pieces.sceneBeforeLast, c.scene) << "the first scene waits for the whole check";
        }
    }
}

TEST_F(StartPieces, ABadFileIsShownByFileAndPlace) {
    game_tests::RunStatics statics;
    engine::HarnessOptions o;
    const std::string dir = FixtureDir("bad_word");
    o.contentDir = dir;
    engine::Harness& h = Start(std::move(o));
    const Outcome out = StartInPieces(h, {});
    ASSERT_EQ(out.scene, ContentErrorScene::NAME);
    // The path is put together from dir because the folder's name is made up anew for each call.
    EXPECT_TRUE(h.LogLines().ContainsError(dir + "/Categories.json: categories[1].words[39]: \"CL3MENTINE\" has '3'"));
    // The harness is a member of the fixture and would outlive the local statics, so it is
    // destroyed here while they still exist.
    harness.reset();
}
