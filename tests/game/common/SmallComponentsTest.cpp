/*
 * Tests small components: timed removal of an effect, steady rotation, the frame rate label,
 * camera sizing and the screenshot key. Where a component needs its settings or its neighbours
 * when it starts, the object is put together between BeginBatch and EndBatch. The engine is then
 * stepped, and the outcome is read from the objects, from the captured log or from references that
 * turn empty on removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "testsupport/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/AutoCameraSizer.h"
#include "game/common/DelayDestroyer.h"
#include "game/common/FpsViewer.h"
#include "game/common/RotateAnim.h"
#include "game/common/ScreenShotManager.h"

using game::DelayDestroyer;

namespace {

// A frame of 0.01 s limits how late a removal can be noticed; the tolerance of 0.011 used below is
// one such frame and a little rounding.
engine::HarnessOptions FineFrames() {
    engine::HarnessOptions o;
    o.frameTime = 0.01;
    o.loadFonts = false;
    return o;
}

// Seconds from the end of the first frame until the object is gone; -1 if it never goes.
double LifeAfterFirstFrame(engine::Harness& h, const engine::Ref<engine::GameObject>& object, int maxFrames = 500) {
    h.Step();
    const double firstFrameEnd = h.GetEngine().TimeInfo().time;
    // At 0.01 s a frame the default limit is 5 s, well beyond the longest life expected here, 1.5
    // s.
    if (!h.StepUntil([&] { return !object; }, maxFrames)) return -1;
    return h.GetEngine().TimeInfo().time - firstFrameEnd;
}

TEST(DelayDestroyerTest, EachKindWaitsForItsEffect) {
    // Each object carries all three sources of a duration with different times, so a wrong choice
    // shows: the particles last 1.5 s, the animator plays a 2 s clip at speed 2 and so needs 1 s,
    // and the custom delay is 0.3 s.
    const struct {
        DelayDestroyer::Type type;
        double expected;
    } cases[] = {{DelayDestroyer::Type::Particle, 1.5}, {DelayDestroyer::Type::Animator, 1.0},
                 {DelayDestroyer::Type::Custom, 0.3}};
    for (const auto& c : cases) {
        engine::Harness h(FineFrames());
        engine::Engine& e = h.GetEngine();
        e.BeginBatch();
        engine::GameObject* go = e.CreateGameObject("Effect");
        // The effects sit on the same object and are found there.
        auto* particles = go->AddComponent<engine::ParticleSystem>();
        particles->Main().duration = 1.5f;
        auto* anim = go->AddComponent<engine::Animator>();
        auto clip = std::make_shared<engine::AnimationClip>("Pop");
        clip->SetLength(2.0f);
        anim->AddState("Pop", clip, 2.0f);
        anim->SetEntryState("Pop");
        auto* d = go->AddComponent<DelayDestroyer>();
        d->SetType(c.type);
        d->SetDelay(0.3f);
        e.EndBatch();
        EXPECT_NEAR(d->GetTime(), c.expected, 1e-6);
        EXPECT_NEAR(LifeAfterFirstFrame(h, go), c.expected, 0.011) << static_cast<int>(c.type);
    }
}

TEST(DelayDestroyerTest, UnknownKindOrMissingEffectLeavesTheObject) {
    engine::Harness h(FineFrames());
    engine::Engine& e = h.GetEngine();
    e.BeginBatch();
    engine::GameObject* odd = e.CreateGameObject("Odd");
    odd->AddComponent<DelayDestroyer>()->SetType(static_cast<DelayDestroyer::Type>(7));
    engine::GameObject* bare = e.CreateGameObject("Bare");
    bare->AddComponent<DelayDestroyer>()->SetType(DelayDestroyer::Type::Particle);
    e.EndBatch();
    EXPECT_TRUE(h.LogLines().ContainsError("out of range"));
    // Without a usable duration the component reports an error and leaves its object alone,
    // instead of taking the time as 0 and removing it. The references are made before stepping, so
    // a removal would show.
    const engine::Ref<engine::GameObject> a(odd), b(bare);
    h.StepSeconds(3);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(h.LogLines().ContainsError("has no particle effect"));
}

// 10 + 30 gives 40, and a second at -90 leads on from there to -50, which is read as a signed
// angle and not as 310.
TEST(RotateAnimTest, TurnsAboutTheDepthAxisOnTopOfItsRotation) {
    engine::Harness h(FineFrames());
    engine::GameObject* go = h.GetEngine().CreateGameObject("Spinner");
    go->GetTransform().SetLocalAngle(10);
    go->AddComponent<game::RotateAnim>();
    h.StepSeconds(1);
    EXPECT_NEAR(go->GetTransform().LocalAngle(), 40, 0.01) << "30 degrees per second by default";
    go->GetComponent<game::RotateAnim>()->SetSpeed(-90);
    h.StepSeconds(1);
    EXPECT_NEAR(go->GetTransform().LocalAngle(), -50, 0.01);
}

// The rate is 1 divided by the frame's seconds: 1 / 0.04 prints as 25 without decimals, while 1 /
// 0.3 keeps six of them.
TEST(FpsViewerTest, LabelIsTheRateWithoutASpace) {
    EXPECT_EQ(game::FpsViewer::FpsText(1.0f / 60.0f), "Fps:60");
    EXPECT_EQ(game::FpsViewer::FpsText(0.04f), "Fps:25");
    EXPECT_EQ(game::FpsViewer::FpsText(0.3f), "Fps:3.333333");
}

// The orthographic size is half the height of the view. A height of 10 gives 5; a width of 10 in a
// view 9 wide to 16 high means a height of 17.78, and half of that is 8.8889.
TEST(AutoCameraSizerTest, FitsTheWidthOrHeightOnce) {
    const struct {
        game::AutoCameraSizer::Mode mode;
        float expected;
    } cases[] = {{game::AutoCameraSizer::Mode::HorizontalFit, 8.8889f},
                 {game::AutoCameraSizer::Mode::VerticalFit, 5.0f}};
    for (const auto& c : cases) {
        engine::Harness h(FineFrames());
        engine::Engine& e = h.GetEngine();
        e.BeginBatch();
        engine::GameObject* go = e.CreateGameObject("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        auto* sizer = go->AddComponent<game::AutoCameraSizer>();
        sizer->SetMode(c.mode);
        sizer->SetSize(10);
        e.EndBatch();
        EXPECT_TRUE(sizer->Initialized());
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4);
        sizer->SetSize(40);
        sizer->Init();
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4) << "sized once";
    }
}

// The hour has no leading zero but minutes and seconds have two digits, so 9:05:07 becomes 90507.
// The file goes into the parent of the data directory, and a trailing slash does not count as a
// further level. Taking the requests empties the list, so each check sees only what came since the
// last one.
TEST(ScreenShotManagerTest, KeyCRequestsADatedFileBesideTheDataDirectory) {
    engine::LogCapture log;
    engine::EngineConfig config;
    config.dataDir = "/home/player/.local/share/wordgame";
    config.clock = std::make_unique<engine::FakeClock>(engine::DateTime{2024, 3, 3, 9, 5, 7}.ToTicks());
    engine::Engine e(std::move(config));
    e.CreateGameObject("Screenshots")->AddComponent<game::ScreenShotManager>();
    e.Frame(1.0 / 60, {});
    EXPECT_TRUE(log.Contains("/home/player/.local/share/wordgame")) << "the data directory is logged";
    EXPECT_TRUE(e.TakeScreenshotRequests().empty());

    e.Frame(1.0 / 60, {{engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::C}});
    EXPECT_EQ(e.TakeScreenshotRequests(),
              std::vector<std::string>{"/home/player/.local/share/Screenshot_20240303_90507.png"});
    EXPECT_TRUE(log.Contains("Screen Shot Captured"));
    e.Frame(1.0 / 60, {{engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::C}});
    EXPECT_TRUE(e.TakeScreenshotRequests().empty()) << "one per press";

    EXPECT_EQ(game::ScreenShotManager::ScreenshotPath("/data/game/", {2024, 12, 31, 23, 59, 1}),
              "/data/Screenshot_20241231_235901.png");
}

}  // namespace
