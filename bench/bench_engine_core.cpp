// The engine's own cost per frame: 1,000 active components and 200 running routines, with no
// drawing. Reports microseconds per frame and heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/app/Harness.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::DeltaTime() * 30.0f; }
};

engine::Routine Ticker(int period) {
    for (;;) {
        for (int i = 0; i < period; ++i) co_await engine::NextFrame();
        co_await engine::Seconds(0.05);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::HarnessOptions options;
    options.loadFonts = false;
    engine::Harness h(std::move(options));
    engine::Engine& e = h.GetEngine();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = e.CreateGameObject("Spinner");
        spinners.push_back(go->AddComponent<Spinner>());
    }
    for (int i = 0; i < 200; ++i) spinners[static_cast<size_t>(i)]->StartCoroutine(Ticker(1 + i % 4));
    h.Step(10);  // let starts and first waits settle

    const long long before = bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["routines"] = static_cast<double>(e.Routines().RunningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
