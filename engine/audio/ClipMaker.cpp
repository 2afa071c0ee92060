#include "engine/audio/ClipMaker.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/audio/Synth.h"

namespace engine {

namespace {

enum class Slot { Waiting, Making, Made, Taken };

// The thread takes only time nobody else wants: sharing a busy core with the main thread, it
// would otherwise hold up a frame for as long as it synthesises.
void YieldToEveryone() {
#ifdef __linux__
    sched_param param{};
    sched_setscheduler(0, SCHED_IDLE, &param);  // this thread only; failing is harmless
#endif
}

}  // namespace

struct ClipMaker::Work {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> slots = std::vector<Slot>(static_cast<size_t>(ClipRecipeCount()), Slot::Waiting);
    std::vector<std::vector<float>> samples = std::vector<std::vector<float>>(slots.size());
    std::atomic<bool> stop{false};
    bool threadDone = true;
    int madeByCaller = 0;

    // The thread's loop: every clip nobody has claimed yet, in order.
    void Run() {
        YieldToEveryone();
        for (size_t i = 0; i < slots.size(); ++i) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (stop.load()) break;
                if (slots[i] != Slot::Waiting) continue;
                slots[i] = Slot::Making;
            }
            std::vector<float> made = SynthesizeSamples(static_cast<int>(i), &stop);
            const std::lock_guard<std::mutex> lock(mutex);
            if (slots[i] != Slot::Making) continue;  // a caller would not wait and made it itself
            // Cut short: hand the clip back, whoever wants it makes it whole.
            const bool whole = !(made.empty() && stop.load());
            slots[i] = whole ? Slot::Made : Slot::Waiting;
            samples[i] = std::move(made);
        }
        const std::lock_guard<std::mutex> lock(mutex);
        threadDone = true;
        changed.notify_all();
    }
};

ClipMaker::ClipMaker() : _work(std::make_shared<Work>()) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    _work->threadDone = false;
    _thread = std::thread([work = _work] { work->Run(); });
#endif
}

ClipMaker::~ClipMaker() {
    _work->stop.store(true);
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    _thread.join();
#endif
}

std::vector<float> ClipMaker::Take(int index) { return Take(*_work, index); }

std::vector<float> ClipMaker::Take(Work& work, int index) {
    if (index < 0 || index >= static_cast<int>(work.slots.size())) return {};
    const size_t i = static_cast<size_t>(index);
    std::unique_lock<std::mutex> lock(work.mutex);
    const Slot was = work.slots[i];
    if (was == Slot::Taken) return {};
    work.slots[i] = Slot::Taken;
    if (was == Slot::Made) return std::move(work.samples[i]);
    // Not begun, or under way on a thread that gets only idle time: waiting for it could take
    // any time on a busy machine, making it here takes a known one.
    ++work.madeByCaller;
    lock.unlock();
    return SynthesizeSamples(index);
}

void ClipMaker::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(_work->mutex);
    _work->changed.wait(lock, [&] { return _work->threadDone; });
}

int ClipMaker::MadeByCaller() const {
    const std::lock_guard<std::mutex> lock(_work->mutex);
    return _work->madeByCaller;
}

}  // namespace engine
