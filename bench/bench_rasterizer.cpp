// The software rasterizer on a busy portrait frame: 150 letter tiles, 80 coins and a few labels.
// Set WG_BUSY_PNG=<file> to also write the frame as a picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextLayout.h"

namespace {

using namespace engine;

// Fonts sit beside the executable in the build tree.
std::string FontDir() {
    if (const char* dir = std::getenv("WG_BINARY_DIR")) return std::string(dir) + "/fonts/";
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("./x");
    return path.substr(0, path.find_last_of('/')) + "/fonts/";
}

struct BusyFrame {
    GlyphAtlas atlas;
    DrawList list;
    bool ok = false;

    BusyFrame() {
        auto game = std::make_shared<Font>();
        auto fallback = std::make_shared<Font>();
        std::string error;
        if (!game->LoadFile(FontDir() + "game.ttf", error) ||
            !fallback->LoadFile(FontDir() + "fallback.ttf", error)) {
            fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        const int font = atlas.AddFont(game);
        atlas.SetFallbackFont(atlas.AddFont(fallback));
        list.screenWidth = 1080;
        list.screenHeight = 1920;
        list.pages = &atlas.Pages();
        Build(font);
        list.Sort();
        ok = true;
    }

    void Build(int font) {
        const Color palette[] = {{0.98f, 0.45f, 0.38f, 1}, {0.36f, 0.72f, 0.95f, 1},
                                 {0.55f, 0.85f, 0.45f, 1}, {0.99f, 0.80f, 0.30f, 1},
                                 {0.72f, 0.52f, 0.95f, 1}, {0.95f, 0.95f, 0.97f, 1}};
        uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        // Letter tiles on a jittered grid, a few of them turning.
        for (int i = 0; i < 150; ++i) {
            const int col = i % 10, row = i / 10;
            DrawCommand tile;
            tile.kind = ShapeKind::RoundedRect;
            tile.cx = 60.0f + static_cast<float>(col) * 108.0f + (next() - 0.5f) * 20.0f;
            tile.cy = 140.0f + static_cast<float>(row) * 118.0f + (next() - 0.5f) * 20.0f;
            tile.width = tile.height = 180.0f;
            tile.param = 36.0f;
            tile.rotation = i % 7 == 0 ? (next() - 0.5f) * 0.6f : 0.0f;
            tile.color = palette[i % 6];
            tile.layer = 0;
            tile.order = i * 2;
            list.Add(tile);
            const char letter[2] = {static_cast<char>('A' + i % 26), 0};
            TextStyle style;
            style.pixelSize = 110.0f;
            style.color = Color{0.15f, 0.16f, 0.25f, 1};
            style.rotation = tile.rotation;
            style.pivot = {tile.cx, tile.cy};
            style.order = i * 2 + 1;
            EmitText(list, atlas, font, letter, Rect{tile.cx - 90, tile.cy - 90, 180, 180}, style);
        }
        // Coins flying up: a gold disc with a darker rim.
        for (int i = 0; i < 80; ++i) {
            DrawCommand coin;
            coin.kind = ShapeKind::Circle;
            coin.cx = 80.0f + next() * 920.0f;
            coin.cy = 200.0f + next() * 1500.0f;
            coin.width = coin.height = 60.0f;
            coin.color = Color{1.0f, 0.82f, 0.2f, 1};
            coin.layer = 2;
            list.Add(coin);
            coin.kind = ShapeKind::Ring;
            coin.param = 6.0f;
            coin.color = Color{0.85f, 0.55f, 0.1f, 1};
            list.Add(coin);
            coin.kind = ShapeKind::Diamond;
            coin.width = 14.0f;
            coin.height = 22.0f;
            coin.color = Color{1, 1, 1, 0.8f};
            list.Add(coin);
        }
        // The panel at the top with the target word and the level, plus a big score.
        DrawCommand panel;
        panel.kind = ShapeKind::RoundedRect;
        panel.cx = 540;
        panel.cy = 150;
        panel.width = 1000;
        panel.height = 240;
        panel.param = 48;
        panel.color = Color{0.08f, 0.09f, 0.14f, 0.85f};
        panel.layer = 3;
        list.Add(panel);
        TextStyle style;
        style.layer = 4;
        style.pixelSize = 120.0f;
        EmitText(list, atlas, font, "PLANET", Rect{40, 40, 1000, 160}, style);
        style.pixelSize = 36.0f;
        style.color = Color{0.99f, 0.80f, 0.30f, 1};
        EmitText(list, atlas, font, "LEVEL 12  \xE2\x80\xA2  Animals", Rect{40, 190, 1000, 50}, style);
        style.pixelSize = 300.0f;
        style.color = Color{1, 1, 1, 0.9f};
        EmitText(list, atlas, font, "42", Rect{0, 1500, 1080, 360}, style);
        style.pixelSize = 20.0f;
        style.color = Color::White();
        style.horizontal = HorizontalAlign::Left;
        EmitText(list, atlas, font, "Tap the letters in order", Rect{30, 1880, 600, 30}, style);
    }
};

void BM_RasterizeBusyFrame(benchmark::State& state) {
    static BusyFrame frame;
    if (!frame.ok) {
        state.SkipWithError("fonts not found");
        return;
    }
    Rasterizer rasterizer(static_cast<int>(state.range(0)));
    Image image;
    rasterizer.Draw(frame.list, image);
    if (const char* out = std::getenv("WG_BUSY_PNG")) {
        std::string error;
        if (!WritePng(out, image, error)) fprintf(stderr, "%s\n", error.c_str());
    }
    const auto t0 = std::chrono::steady_clock::now();
    long long frames = 0;
    for (auto _ : state) {
        rasterizer.Draw(frame.list, image);
        benchmark::DoNotOptimize(image.rgba.data());
        ++frames;
    }
    const double frameSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(frames);
    // The same run's floor: copying one whole frame of pixels.
    std::vector<uint8_t> copy(image.rgba.size());
    const int copies = 200;
    const auto c0 = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
        std::memcpy(copy.data(), image.rgba.data(), copy.size());
        benchmark::ClobberMemory();
    }
    const double copySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count() / copies;
    state.counters["commands"] = static_cast<double>(frame.list.Commands().size());
    state.counters["frame_memcpy_us"] = copySeconds * 1e6;
    state.counters["x_frame_memcpy"] = frameSeconds / copySeconds;
}
// Argument: thread count (0 = one per core, up to the rasterizer's limit).
BENCHMARK(BM_RasterizeBusyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
