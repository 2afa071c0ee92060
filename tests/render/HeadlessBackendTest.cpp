#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/Png.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

engine::DrawList RedSquareList() {
    engine::DrawList list;
    list.screenWidth = 64;
    list.screenHeight = 32;
    list.background = engine::Color::Black();
    engine::DrawCommand c;
    c.cx = 16;
    c.cy = 16;
    c.width = c.height = 16;
    c.color = engine::Color::Red();
    list.Add(c);
    return list;
}

std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

bool StartsWithPngSignature(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    unsigned char head[8] = {};
    const size_t n = std::fread(head, 1, 8, f);
    std::fclose(f);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n == 8 && std::equal(head, head + 8, sig);
}

TEST(HeadlessBackend, HandsOutScriptedEventsOnceAndReportsQuit) {
    platform::HeadlessBackend backend;
    EXPECT_EQ(backend.ScreenWidth(), 1080);
    EXPECT_EQ(backend.ScreenHeight(), 1920);
    engine::InputEvent down;
    down.position = {10, 20};
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::TouchUp;
    backend.Push(down);
    backend.Push(up);
    std::vector<engine::InputEvent> events;
    EXPECT_TRUE(backend.PollEvents(events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, engine::InputEvent::Type::TouchUp);
    events.clear();
    EXPECT_TRUE(backend.PollEvents(events));
    EXPECT_TRUE(events.empty());
    backend.RequestQuit();
    EXPECT_FALSE(backend.PollEvents(events));
}

TEST(HeadlessBackend, KeepsFakeTimeAndCountsAudio) {
    platform::HeadlessBackend backend;
    EXPECT_EQ(backend.Seconds(), 0.0);
    backend.AdvanceSeconds(0.25);
    backend.AdvanceSeconds(0.25);
    EXPECT_DOUBLE_EQ(backend.Seconds(), 0.5);
    const float samples[100] = {};
    backend.QueueAudio(samples, 100, 44100);
    backend.QueueAudio(samples, 50, 44100);
    EXPECT_EQ(backend.QueuedSampleCount(), 150);
    EXPECT_EQ(backend.LastSampleRate(), 44100);
}

TEST(HeadlessBackend, DrawsOnlyWhenAskedAndSavesScreenshots) {
    platform::HeadlessBackend backend(64, 32);
    std::string error;
    const std::string path = TempPath("headless-shot.png");
    EXPECT_FALSE(backend.SaveScreenshot(path, error));
    EXPECT_NE(error.find("no frame"), std::string::npos);

    backend.Present(RedSquareList());
    EXPECT_EQ(backend.PresentCount(), 1);
    // Rendering is off, yet a screenshot still shows the last frame.
    ASSERT_TRUE(backend.SaveScreenshot(path, error)) << error;
    EXPECT_TRUE(StartsWithPngSignature(path));
    const engine::Image& frame = backend.Frame();
    ASSERT_EQ(frame.width, 64);
    EXPECT_EQ(frame.At(16, 16)[0], 255);
    EXPECT_EQ(frame.At(40, 16)[0], 0);
    std::remove(path.c_str());

    EXPECT_FALSE(backend.SaveScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

TEST(Png, RefusesImagesWhosePixelsDoNotMatchTheirSize) {
    engine::Image image;
    image.width = 4;
    image.height = 4;
    image.rgba.resize(10);
    std::string error;
    EXPECT_FALSE(engine::WritePng(TempPath("bad.png"), image, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
