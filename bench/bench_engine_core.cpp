// The engine's own cost per frame: 1,000 active components and 200 running routines, with no
// drawing. Reports microseconds per frame and heap allocations per frame in steady state, and
// the frame beside a bare loop making the same virtual calls and coroutine resumes.
#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <memory>
#include <vector>

#include "testsupport/AllocationCounter.h"
#include "testsupport/Harness.h"
#include "engine/routines/CoroutineHeader.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::DeltaTime() * 30.0f; }
};

// The frame phases Spinner is in: one (Update).
constexpr int SPINNER_PHASES =
    engine::Component::PHASE_COUNT -
    std::popcount(static_cast<unsigned>(engine::GameObject::InheritedPhases<Spinner>() &
                                        ((1u << engine::Component::PHASE_COUNT) - 1)));

static_assert(SPINNER_PHASES == 1);

engine::Routine Ticker(int period) {
    for (;;) {
        for (int i = 0; i < period; ++i) co_await engine::NextFrame();
        co_await engine::Seconds(0.05);
    }
}

// The floor an engine frame can reach: per component one virtual call for each frame phase its
// class takes part in (the engine calls no callback a class leaves as Component has it), and
// one resume per routine.
struct BareComponent {
    virtual ~BareComponent() = default;
    virtual void Call() = 0;
};
struct BareSpinner final : BareComponent {
    float angle = 0;
    void Call() override { angle += 0.5f; }
};
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {engine::coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        engine::coro::suspend_always initial_suspend() noexcept { return {}; }
        engine::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };
    engine::coro::coroutine_handle<promise_type> handle;
};
BareTask BareTicker(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::coro::suspend_always{};
    }
}

double BareFrameSeconds(int components, int routines, int calls, int frames) {
    std::vector<std::unique_ptr<BareComponent>> objects;
    for (int i = 0; i < components; ++i) objects.push_back(std::make_unique<BareSpinner>());
    int counter = 0;
    std::vector<BareTask> tasks;
    for (int i = 0; i < routines; ++i) tasks.push_back(BareTicker(&counter));
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < calls; ++c)
            for (auto& o : objects) o->Call();
        for (auto& t : tasks) t.handle.resume();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(counter);
    for (auto& t : tasks) t.handle.destroy();
    return seconds / frames;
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

    const long long before = test_support::AllocationCount();
    long long frames = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    const double frameSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(test_support::AllocationCount() - before) / static_cast<double>(frames);
    const double bare = BareFrameSeconds(1000, 200, SPINNER_PHASES, 2000);
    state.counters["bare_loop_us"] = bare * 1e6;
    state.counters["x_bare_loop"] = frameSeconds / bare;
    state.counters["routines"] = static_cast<double>(e.Routines().RunningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Tearing down a scene of N objects, each with an updating and a drawing component and every
// fourth running a routine. Reports nanoseconds per object: flat across N when teardown is
// linear in the number of objects.
struct Dot : engine::Component {
    bool DrawsSomething() const override { return true; }
    void Draw(engine::RenderContext&) override {}
};
void BM_SceneTeardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::HarnessOptions options;
    options.loadFonts = false;
    engine::Harness h(std::move(options));
    engine::Engine& e = h.GetEngine();
    e.RegisterScene("Full", [n](engine::Scene&) {
        engine::Engine& en = engine::Engine::Current();
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = en.CreateGameObject("Object");
            auto* s = go->AddComponent<Spinner>();
            go->AddComponent<Dot>();
            if (i % 4 == 0) s->StartCoroutine(Ticker(2));
        }
    });
    e.RegisterScene("Empty", [](engine::Scene&) {});
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.LoadSceneNow("Full");
        h.Step();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        e.LoadSceneNow("Empty");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ns_per_object"] = seconds / static_cast<double>(state.iterations()) / n * 1e9;
}
BENCHMARK(BM_SceneTeardown)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
}  // namespace
