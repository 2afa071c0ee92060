// Runs the routines of every host: the first step inside the starting call, later steps in the
// frame's routine phase (or its end-of-frame phase), stopping a host's routines without further
// steps when it is destroyed or its object deactivated. Owns every running coroutine frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Component;

struct RoutineTask {
    class RoutineScheduler* owner = nullptr;
    uint64_t id = 0;
    Component* host = nullptr;
    RoutineTask* prevOfHost = nullptr;  // the host's other routines, so stopping them all
    RoutineTask* nextOfHost = nullptr;  // is a walk over its own and no one else's
    Routine root;
    Routine::Handle leaf;  // the innermost routine that is waiting
    int executing = 0;     // >0 while a step of this task is on the stack
    bool finished = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    // Records for this many routines at once are made up front, so the busiest moment of play
    // (a word's bursts and the result's routines together) takes none from the heap.
    static constexpr size_t WARM_TASKS = 64;

    RoutineScheduler();
    ~RoutineScheduler();
    // Runs the first step at once. Returns an id for Stop, or 0 when the routine ended in it.
    uint64_t Start(Component* host, Routine routine);
    void Stop(uint64_t id);
    void StopAll(Component* host);
    void StopEverything();
    // Routine phase: resumes every waiting routine whose wait is over.
    void Step(uint64_t frame, double gameTime);
    // End-of-frame phase: resumes routines waiting for the end of the frame.
    void StepEndOfFrame();
    size_t RunningCount() const;

    // What the awaiters read: the frame and the game time now.
    uint64_t CurrentFrame() const { return _frame; }
    double CurrentGameTime() const { return _gameTime; }
    void SetNow(uint64_t frame, double gameTime) {
        _frame = frame;
        _gameTime = gameTime;
    }

private:
    void Resume(RoutineTask& task);
    void ReleaseHost(RoutineTask& task);
    template <class Match>
    void StopWhere(Match match);
    void Compact();
    void MarkDead();
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::vector<std::unique_ptr<RoutineTask>> _free;  // recycled task records
    uint64_t _nextId = 1;
    uint64_t _frame = 0;
    double _gameTime = 0;
    int _walking = 0;
    size_t _dead = 0;  // tasks ended or stopped since the last compaction
    bool _needsCompact = false;
};

}  // namespace engine
