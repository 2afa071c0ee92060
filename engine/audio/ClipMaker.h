// Synthesises the game's clips on a background thread, ahead of play, so that no frame pays for
// a clip the first time it sounds. The thread runs only in time no other thread wants; a clip
// asked for before it is made is made by the caller at once, never waited for. Each clip's
// samples are handed out once.
// Where there are no threads (a plain WebAssembly build) every clip is made by its caller.
// Destruction stops the thread within microseconds, so a short run never waits for sounds it
// did not play.
#pragma once

#include <memory>
#include <thread>
#include <vector>

namespace engine {

class ClipMaker {
public:
    // Starts at once, in the synthesiser's order.
    ClipMaker();
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // The samples of recipe `index` (see ClipRecipeIndex), made ahead or here and now; empty for
    // an unknown index or a second call. Safe on any thread, and after the maker is gone
    // through a handle from Handle().
    std::vector<float> Take(int index);

    // What Take reads from; kept alive by whoever holds it, so a clip that outlives its maker
    // still makes its samples.
    struct Work;
    const std::shared_ptr<Work>& Handle() const { return _work; }
    static std::vector<float> Take(Work& work, int index);

    // For tests: wait until the thread has nothing left to do, and how many clips a caller had
    // to make itself.
    void WaitUntilIdle();
    int MadeByCaller() const;

private:
    std::shared_ptr<Work> _work;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    std::thread _thread;
#endif
};

}  // namespace engine
