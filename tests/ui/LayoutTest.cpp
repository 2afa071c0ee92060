#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeCanvas;

void ExpectNear(Vector3 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(Canvas, ScalesItsReferenceResolutionToTheScreen) {
    struct Case {
        int w, h;
        float match, scale;
    } const cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {540, 960, 0.0f, 0.5f},
        {720, 1920, 0.0f, 2.0f / 3.0f},  // width match on a narrow phone
        {720, 1920, 1.0f, 1.0f},         // height match ignores the width
        {2160, 1920, 0.5f, 1.41421356f},  // half way in log space: sqrt(2 × 1)
        {1080, 2400, 0.5f, 1.11803399f},
    };
    for (const Case& c : cases) {
        HarnessOptions o;
        o.screenWidth = c.w;
        o.screenHeight = c.h;
        Harness h(std::move(o));
        Canvas& canvas = MakeCanvas(h);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        // The canvas covers the screen exactly, whatever the scale.
        Vector3 corners[4];
        canvas.GetRectTransform().GetWorldCorners(corners);
        ExpectNear(corners[0], {0, 0}, "canvas bottom-left");
        ExpectNear(corners[2], {static_cast<float>(c.w), static_cast<float>(c.h)}, "canvas top-right");
        EXPECT_NEAR(canvas.GetRectTransform().Rect().width * canvas.ScaleFactor(), static_cast<float>(c.w), 1e-2f);
    }
}

TEST(Canvas, FollowsTheScreenAndItsSettingsWhenTheyChange) {
    Harness h;
    Canvas& canvas = MakeCanvas(h);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    h.GetEngine().SetScreenSize(540, 960);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    h.GetEngine().SetScreenSize(720, 1920);
    EXPECT_NEAR(canvas.ScaleFactor(), 2.0f / 3.0f, 1e-6f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.SetReferenceResolution({720, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    canvas.SetReferenceResolution({0, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f) << "no reference: no scaling";
}

TEST(RectTransform, PlacesByAnchorsPivotAndSize) {
    HarnessOptions o;
    o.screenWidth = 540;  // scale 0.5: reference units are half a pixel
    o.screenHeight = 960;
    Harness h(std::move(o));
    GameObject& root = MakeCanvas(h).GetGameObject();

    // Stretched over the canvas with a 100-unit margin on every side.
    GameObject* stretch = h.GetEngine().CreateGameObject("Stretch", &root);
    RectTransform& s = RectTransform::Of(*stretch);
    s.SetAnchors({0, 0}, {1, 1});
    s.SetSizeDelta({-200, -200});
    EXPECT_EQ(s.ScreenRect(), (Rect{50, 50, 440, 860}));
    EXPECT_NEAR(s.Rect().width, 880, 1e-3f);

    // Pinned to the top-right corner, pivot at its own top-right, nudged inwards.
    GameObject* corner = h.GetEngine().CreateGameObject("Corner", &root);
    RectTransform& c = RectTransform::Of(*corner);
    c.SetAnchors({1, 1}, {1, 1});
    c.SetPivot({1, 1});
    c.SetSizeDelta({200, 100});
    c.SetAnchoredPosition({-20, -40});
    EXPECT_EQ(c.ScreenRect(), (Rect{430, 890, 100, 50}));
    ExpectNear(corner->GetTransform().Position(), {530, 940}, "world position is the pivot in pixels");

    // Centred in the stretched parent; children follow the parent's rectangle.
    GameObject* centre = h.GetEngine().CreateGameObject("Centre", stretch);
    RectTransform& m = RectTransform::Of(*centre);
    m.SetSizeDelta({100, 100});
    EXPECT_EQ(m.ScreenRect(), (Rect{245, 455, 50, 50}));
    m.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(m.Rect().width, 300, 1e-3f);

    // Stretching horizontally only: width follows the parent, height is its own.
    m.SetAnchors({0, 0.5f}, {1, 0.5f});
    m.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 480);
    EXPECT_NEAR(m.SizeDelta().x, 480 - 880, 1e-3f);
    EXPECT_EQ(m.ScreenRect(), (Rect{150, 455, 240, 50}));
}

TEST(RectTransform, FollowsItsParentAndOutsideMovesOfItsTransform) {
    Harness h;
    GameObject& root = MakeCanvas(h).GetGameObject();
    GameObject& panel = MakeBox(root, "Panel", {540, 960}, {600, 400});
    GameObject* label = h.GetEngine().CreateGameObject("Label", &panel);
    RectTransform& l = RectTransform::Of(*label);
    l.SetAnchors({0, 1}, {0, 1});  // top-left of the panel
    l.SetAnchoredPosition({50, -50});
    ExpectNear(label->GetTransform().Position(), {290, 1110}, "anchored to the panel's top-left");

    // A parent resize moves anchored children on the next layout (every frame at the latest).
    RectTransform::Of(panel).SetSizeDelta({800, 400});
    h.Step();
    ExpectNear(label->GetTransform().Position(), {190, 1110}, "after the parent grew");

    // A tween that moves the Transform in world pixels moves the anchored position with it.
    label->GetTransform().SetPosition({300, 1000, 0});
    EXPECT_NEAR(l.AnchoredPosition().x, 160, 1e-3f);
    EXPECT_NEAR(l.AnchoredPosition().y, -160, 1e-3f);
    h.Step();
    ExpectNear(label->GetTransform().Position(), {300, 1000}, "the move survives the next layout");
}

// The frame's layout pass hands each rectangle down instead of walking up from every child;
// whatever it writes must be exactly what laying out one rectangle on its own writes.
TEST(RectTransform, TheFramesLayoutPassWritesWhatEachRectangleWouldOnItsOwn) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject& root = MakeCanvas(h).GetGameObject();
    std::vector<GameObject*> chain;
    GameObject* parent = &root;
    for (int i = 0; i < 6; ++i) {
        GameObject* g = e.CreateGameObject(std::string("Level").append(std::to_string(i)), parent);
        RectTransform& rt = RectTransform::Of(*g);
        rt.SetAnchors({0.1f * static_cast<float>(i % 3), 0.05f}, {0.9f, 1.0f - 0.07f * static_cast<float>(i)});
        rt.SetPivot({0.25f, 0.8f});
        rt.SetSizeDelta({-13.3f, 7.7f});
        rt.SetAnchoredPosition({3.1f * static_cast<float>(i), -2.9f});
        chain.push_back(g);
        if (i == 3) {  // a plain object in between: its children lay out against nothing
            g = e.CreateGameObject("Plain", g);
            chain.push_back(g);
        }
        parent = g;
    }
    auto positions = [&] {
        std::vector<Vector3> out;
        for (GameObject* g : chain) out.push_back(g->GetTransform().LocalPosition());
        return out;
    };
    auto expectSettled = [&](const char* when) {
        const std::vector<Vector3> byFrame = positions();
        for (GameObject* g : chain)
            if (auto* rt = g->GetComponent<RectTransform>()) rt->Refresh();
        const std::vector<Vector3> alone = positions();
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(byFrame[i].x, alone[i].x) << when << ", " << chain[i]->Name();
            EXPECT_EQ(byFrame[i].y, alone[i].y) << when << ", " << chain[i]->Name();
        }
    };
    h.Step();
    expectSettled("first frame");

    chain[2]->GetTransform().SetLocalPosition({41.5f, -17.25f, 0});  // a tween's move is kept
    h.Step();
    EXPECT_EQ(chain[2]->GetTransform().LocalPosition().x, 41.5f);
    EXPECT_EQ(chain[2]->GetTransform().LocalPosition().y, -17.25f);
    e.SetScreenSize(720, 1560);  // every rectangle moves with the canvas
    h.Step();
    expectSettled("after an outside move and a resize");
}

TEST(RectTransform, WorldCornersShowScaleAndRotation) {
    HarnessOptions o;
    o.screenWidth = 540;
    o.screenHeight = 960;
    Harness h(std::move(o));
    GameObject& root = MakeCanvas(h).GetGameObject();
    GameObject& box = MakeBox(root, "Box", {540, 960}, {200, 100});  // 100×50 px at the centre
    RectTransform& rt = RectTransform::Of(box);

    box.GetTransform().SetLocalScale({2, 0.5f, 1});
    Vector3 c[4];
    rt.GetWorldCorners(c);
    ExpectNear(c[0], {170, 467.5f}, "bottom-left");
    ExpectNear(c[1], {170, 492.5f}, "top-left");
    ExpectNear(c[2], {370, 492.5f}, "top-right");
    ExpectNear(c[3], {370, 467.5f}, "bottom-right");

    // Turned a quarter anticlockwise about the pivot: the left edge now lies along the bottom.
    box.GetTransform().SetLocalScale({1, 1, 1});
    box.GetTransform().SetLocalAngle(90);
    rt.GetWorldCorners(c);
    ExpectNear(c[0], {295, 430}, "bottom-left after turning");
    ExpectNear(c[2], {245, 530}, "top-right after turning");
    const ScreenQuad q = rt.Quad();
    EXPECT_NEAR(q.width, 100, 1e-3f);
    EXPECT_NEAR(q.height, 50, 1e-3f);
    EXPECT_NEAR(q.angle, PI / 2, 1e-4f);
    EXPECT_TRUE(q.Contains({270, 520}));   // inside the turned box, outside the unturned one
    EXPECT_FALSE(q.Contains({310, 480}));  // inside the unturned box only
}

}  // namespace
}  // namespace engine
