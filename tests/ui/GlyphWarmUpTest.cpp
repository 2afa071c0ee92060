// Where frames are drawn, a scene's text is rasterized while the scene is built: what it shows
// first, and what its panels' show and hide animations will show at every scale they reach.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/PanelAnimation.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

using testing::MakeBox;

void Caption(GameObject& parent, const std::string& text, float size) {
    auto* t = MakeBox(parent, "Caption", {540, 960}, {900, 200}).AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
}

void BuildPanels(Scene&) {
    GameObject& root = *Engine::Current().CreateGameObject("Canvas");
    root.AddComponent<Canvas>();
    GameObject& shown = MakeBox(root, "Shown", {540, 960}, {1080, 1920});
    Caption(shown, "Daily Reward", 90);
    PanelClipLook look;
    look.showOnEntry = true;
    AddPanelAnimator(shown, look);
    GameObject& later = MakeBox(root, "Later", {540, 960}, {1080, 1920});
    Caption(later, "Well done!", 120);
    AddPanelAnimator(later);
    later.SetActive(false);
}

TEST(GlyphWarmUp, ADrawnSceneRasterizesItsTextWhileItIsBuilt) {
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "nobody watches");
        Harness h;
        Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(drawn);
        e.RegisterScene("Panels", BuildPanels);
        e.LoadSceneNow("Panels");
        const long long built = h.Atlas().RasterizedCount();
        if (!drawn) {
            EXPECT_EQ(built, 0) << "nothing to warm for frames nobody draws";
            continue;
        }
        EXPECT_GT(built, 0);
        h.Step(30);  // "Shown" pops in
        GameObject* later = e.Find("Later");
        ASSERT_NE(later, nullptr);
        later->SetActive(true);
        later->GetComponent<Animator>()->Play("Show");
        h.Step(30);
        later->GetComponent<Animator>()->Play("Hide");
        h.Step(30);
        EXPECT_EQ(h.Atlas().RasterizedCount(), built) << "every size the panels reached was there";
    }
}

}  // namespace
}  // namespace engine
