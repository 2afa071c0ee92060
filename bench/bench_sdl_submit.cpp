// CPU cost of building a busy portrait frame by hand and handing it to the SDL backend with the
// software renderer: 150 letter tiles with a glyph each, 80 coins, a few labels. Runs on an
// offscreen video driver where there is one, so no window appears; skips when none opens.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"

namespace {

using namespace engine;

constexpr int SCREEN_W = 1080, SCREEN_H = 1920;

// Coverage that looks roughly like glyphs: a soft ring in each 64-texel cell.
std::vector<AlphaPage> DummyPages() {
    std::vector<AlphaPage> pages(1);
    AlphaPage& p = pages[0];
    p.width = p.height = 256;
    p.version = 1;
    p.texels.resize(256 * 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float d = std::hypot(static_cast<float>(x % 64) - 31.5f, static_cast<float>(y % 64) - 31.5f);
            const float cov = std::clamp(24.0f - d, 0.0f, 1.0f) * std::clamp(d - 14.0f, 0.0f, 1.0f);
            p.texels[static_cast<size_t>(y * 256 + x)] = static_cast<uint8_t>(cov * 255.0f);
        }
    }
    return pages;
}

void Add(DrawList& list, ShapeKind kind, float cx, float cy, float w, float h, float rotation, float param,
         Color color, int32_t layer, int32_t order) {
    DrawCommand c;
    c.kind = kind;
    c.cx = cx;
    c.cy = cy;
    c.width = w;
    c.height = h;
    c.rotation = rotation;
    c.param = param;
    c.color = color;
    c.layer = layer;
    c.order = order;
    if (kind == ShapeKind::Glyph) {
        const uint16_t cell = static_cast<uint16_t>((order % 16) * 64);
        c.u0 = static_cast<uint16_t>(cell % 256);
        c.v0 = static_cast<uint16_t>(cell / 256 * 64);
        c.u1 = static_cast<uint16_t>(c.u0 + 64);
        c.v1 = static_cast<uint16_t>(c.v0 + 64);
    }
    list.Add(c);
}

void BuildBusyList(DrawList& list, float time) {
    list.Clear();
    uint32_t seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 150; ++i) {
        const float x = 90.0f + next() * (SCREEN_W - 180.0f);
        const float y = 90.0f + next() * (SCREEN_H - 180.0f);
        Add(list, ShapeKind::RoundedRect, x, y, 180, 180, 0, 28, {0.96f, 0.62f, 0.25f, 1}, 0, i * 2);
        Add(list, ShapeKind::Glyph, x, y, 110, 110, 0, 0, {1, 1, 1, 1}, 0, i * 2 + 1);
    }
    for (int i = 0; i < 80; ++i) {
        const float x = 30.0f + next() * (SCREEN_W - 60.0f);
        const float y = 30.0f + next() * (SCREEN_H - 60.0f);
        Add(list, ShapeKind::Diamond, x, y, 60, 60, time + static_cast<float>(i), 0, {1, 0.85f, 0.2f, 1}, 1, i);
    }
    for (int label = 0; label < 4; ++label) {
        for (int g = 0; g < 12; ++g) {
            Add(list, ShapeKind::Glyph, 200.0f + static_cast<float>(g) * 56.0f, 120.0f + static_cast<float>(label) * 80.0f,
                52, 60, 0, 0, {1, 1, 1, 1}, 2, g);
        }
    }
    list.Sort();
}

// The first video driver that gives a window; null when none does.
// The accelerated case needs a real (or virtual X) display; memory drivers only rasterize in software.
std::unique_ptr<platform::SdlBackend> OpenBackend(bool software, std::string& driver) {
    const std::vector<const char*> drivers = software ? std::vector<const char*>{"offscreen", "dummy", ""}
                                                      : std::vector<const char*>{""};
    for (const char* name : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
        platform::SdlOptions options;
        options.width = SCREEN_W;
        options.height = SCREEN_H;
        options.softwareRenderer = software;
        options.hidden = *name == '\0';  // a real display: keep the window out of sight
        options.audio = false;
        auto backend = std::make_unique<platform::SdlBackend>(options);
        std::string error;
        if (backend->Init(error)) {
            driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
            return backend;
        }
    }
    return nullptr;
}

void BM_SdlSubmitBusyFrame(benchmark::State& state) {
    std::string driver;
    auto backend = OpenBackend(state.range(0) == 0, driver);
    if (!backend) {
        state.SkipWithError("no SDL video driver opens a window here");
        return;
    }
    const std::vector<AlphaPage> pages = DummyPages();
    DrawList list;
    list.pages = &pages;
    list.screenWidth = backend->ScreenWidth();
    list.screenHeight = backend->ScreenHeight();
    std::vector<InputEvent> events;
    float time = 0;
    for (auto _ : state) {
        events.clear();
        backend->PollEvents(events);
        BuildBusyList(list, time);
        backend->Present(list);
        time += 1.0f / 60.0f;
    }
    state.SetLabel(driver + " " + backend->RendererName());
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}

// 0: SDL's software renderer; 1: the accelerated one (a hidden window on the current display).
BENCHMARK(BM_SdlSubmitBusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Our share of that cost alone: turning the list into triangles, without SDL drawing them.
void BM_SdlTessellateBusyFrame(benchmark::State& state) {
    const std::vector<engine::AlphaPage> pages = DummyPages();
    engine::DrawList list;
    list.pages = &pages;
    platform::ShapeMesh mesh;
    float time = 0;
    for (auto _ : state) {
        BuildBusyList(list, time);
        mesh.Clear();
        for (const engine::DrawCommand& c : list.Commands()) {
            if (c.kind == engine::ShapeKind::Glyph) {
                mesh.AddGlyph(c, 1.0f, 256, 256, SCREEN_W, SCREEN_H);
            } else {
                mesh.AddShape(c, 1.0f, SCREEN_W, SCREEN_H);
            }
        }
        benchmark::DoNotOptimize(mesh.Vertices().data());
        time += 1.0f / 60.0f;
    }
    state.counters["triangles"] = static_cast<double>(mesh.IndexCount() / 3);
}

BENCHMARK(BM_SdlTessellateBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
