// The showcase drawn by the software rasterizer: a few known places must have known colours,
// so a broken shape, glyph or blend shows up here first.
#include <gtest/gtest.h>

#include <cstdlib>

#include "testsupport/Harness.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Text.h"
#include "game/showcase/ShowcaseScene.h"

using namespace engine;
using namespace game;

namespace {
struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

void ExpectNear(Rgb got, Rgb want, const char* where) {
    EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 12)
        << where << ": got " << got.r << "," << got.g << "," << got.b;
}

Image Render(Harness& h) {
    Rasterizer rasterizer(1);
    Image image;
    rasterizer.Draw(h.GetEngine().LastDrawList(), image);
    return image;
}
}  // namespace

TEST(Showcase, KnownPlacesHaveKnownColours) {
    Harness h;
    h.GetEngine().RegisterScene("Showcase", BuildShowcaseScene);
    h.GetEngine().LoadSceneNow("Showcase");
    h.Step(30);
    const Image image = Render(h);
    ASSERT_EQ(image.width, 1080);
    ASSERT_EQ(image.height, 1920);

    ExpectNear(PixelAt(image, 8, 8), {23, 28, 51}, "background");
    // Shapes at world y 4.6, 100 px a unit, camera at the origin: 500 px from the top.
    ExpectNear(PixelAt(image, 540 - 120, 500), {89, 184, 250}, "circle centre");
    ExpectNear(PixelAt(image, 540 + 120, 500), {252, 212, 84}, "diamond centre");
    ExpectNear(PixelAt(image, 540 + 360, 500), {23, 28, 51}, "ring hole shows the background");
    ExpectNear(PixelAt(image, 540 + 360 + 80, 500), {171, 133, 250}, "ring band");
    ExpectNear(PixelAt(image, 540 - 360 - 88, 500 - 88), {23, 28, 51}, "outside the rounded corner");
    ExpectNear(PixelAt(image, 540 - 360 - 60, 500 - 60), {250, 107, 115}, "inside near the rounded corner");
}

TEST(Showcase, TheButtonReactsToATap) {
    Harness h;
    h.GetEngine().RegisterScene("Showcase", BuildShowcaseScene);
    h.GetEngine().LoadSceneNow("Showcase");
    h.Step(2);
    // The button sits 220 reference units above the bottom, centred.
    h.Tap({540, 220});
    GameObject* label = h.GetEngine().Find("Button")->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Tapped 1");
    ASSERT_FALSE(h.Audio().Played().empty());
    EXPECT_EQ(h.Audio().Played().back().clip, "Click");
}
