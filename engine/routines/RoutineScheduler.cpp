#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {
namespace {
// Waits count game seconds; frame times summed in floating point land a hair short of round
// numbers, which must not cost a whole frame.
constexpr double TIME_EPSILON = 1e-7;
}  // namespace


RoutineScheduler::RoutineScheduler() {
    _tasks.reserve(WARM_TASKS);
    _free.reserve(WARM_TASKS);
    for (size_t i = 0; i < WARM_TASKS; ++i) _free.push_back(std::make_unique<RoutineTask>());
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

uint64_t RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.Valid() || routine.Done()) return 0;
    std::unique_ptr<RoutineTask> task;
    if (!_free.empty()) {
        task = std::move(_free.back());
        _free.pop_back();
        *task = RoutineTask{};
    } else {
        task = std::make_unique<RoutineTask>();
    }
    task->owner = this;
    task->id = _nextId++;
    task->host = host;
    if (host) {
        task->nextOfHost = host->_firstRoutine;
        if (task->nextOfHost) task->nextOfHost->prevOfHost = task.get();
        host->_firstRoutine = task.get();
    }
    task->root = std::move(routine);
    task->leaf = task->root.GetHandle();
    task->root.GetHandle().promise().task = task.get();
    RoutineTask* raw = task.get();
    _tasks.push_back(std::move(task));
    ++_walking;  // the vector must not shrink under a nested start
    Resume(*raw);
    --_walking;
    const uint64_t id = raw->finished || raw->stopped ? 0 : raw->id;
    if (raw->finished || raw->stopped) MarkDead();
    return id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.stopped || task.finished || !task.leaf) return;
    ++task.executing;
    Routine::Handle h = task.leaf;
    h.promise().wait = WaitKind::None;
    h.resume();
    // A routine that ended hands on to the one waiting for it, in the same step.
    while (!task.stopped && h.done()) {
        Routine::Handle next = h.promise().continuation;
        if (!next) {
            task.finished = true;
            task.leaf = {};
            ReleaseHost(task);
            break;
        }
        task.leaf = next;
        next.promise().wait = WaitKind::None;
        h = next;
        h.resume();
    }
    --task.executing;
    if (task.stopped && task.executing == 0) {
        task.root = Routine();  // stopped from inside its own step: safe to free only now
    }
}

template <class Match>
void RoutineScheduler::StopWhere(Match match) {
    for (auto& t : _tasks) {
        if (t && !t->stopped && match(*t)) {
            t->stopped = true;
            ReleaseHost(*t);
            if (t->executing == 0) t->root = Routine();
            MarkDead();
        }
    }
}

// Compacting after every ended routine would make stopping many quadratic; once the dead
// outnumber the living the pass is paid for. The frame's own steps compact as well.
void RoutineScheduler::MarkDead() {
    _needsCompact = true;
    if (_walking == 0 && ++_dead * 2 > _tasks.size()) Compact();
}

void RoutineScheduler::Stop(uint64_t id) {
    StopWhere([id](const RoutineTask& t) { return t.id == id; });
}

void RoutineScheduler::StopAll(Component* host) {
    // Only the host's own routines: destroying a component must not cost a pass over them all.
    if (!host) return;
    while (RoutineTask* t = host->_firstRoutine) {
        t->stopped = true;
        ReleaseHost(*t);
        if (t->executing == 0) t->root = Routine();
        MarkDead();
    }
}

void RoutineScheduler::ReleaseHost(RoutineTask& task) {
    if (Component* host = task.host) {
        if (task.prevOfHost) task.prevOfHost->nextOfHost = task.nextOfHost;
        else host->_firstRoutine = task.nextOfHost;
        if (task.nextOfHost) task.nextOfHost->prevOfHost = task.prevOfHost;
    }
    task.host = nullptr;
    task.prevOfHost = task.nextOfHost = nullptr;
}

void RoutineScheduler::StopEverything() {
    for (auto& t : _tasks) {
        if (!t) continue;
        if (!t->stopped) ReleaseHost(*t);
        t->stopped = true;
        if (t->executing == 0) t->root = Routine();
    }
    if (_walking == 0) _tasks.clear();
}

void RoutineScheduler::Step(uint64_t frame, double gameTime) {
    SetNow(frame, gameTime);
    ++_walking;
    const size_t n = _tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (!t || t->stopped || t->finished || !t->leaf) continue;
        const auto& p = t->leaf.promise();
        bool ready = false;
        switch (p.wait) {
        case WaitKind::NextFrame: ready = frame > p.waitFrame; break;
        case WaitKind::Seconds: ready = frame > p.waitFrame && gameTime + TIME_EPSILON >= p.resumeAt; break;
        case WaitKind::None: ready = true; break;
        case WaitKind::EndOfFrame:
        case WaitKind::Child: break;
        }
        if (ready) Resume(*t);
        if (t->finished || t->stopped) _needsCompact = true;
    }
    --_walking;
    if (_walking == 0 && _needsCompact) Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    ++_walking;
    const size_t n = _tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (!t || t->stopped || t->finished || !t->leaf) continue;
        if (t->leaf.promise().wait == WaitKind::EndOfFrame) Resume(*t);
        if (t->finished || t->stopped) _needsCompact = true;
    }
    --_walking;
    if (_walking == 0 && _needsCompact) Compact();
}

void RoutineScheduler::Compact() {
    _needsCompact = false;
    _dead = 0;
    size_t w = 0;
    for (size_t r = 0; r < _tasks.size(); ++r) {
        auto& t = _tasks[r];
        if (t && (t->finished || t->stopped) && t->executing == 0) {
            t->root = Routine();
            if (_free.size() < 256) _free.push_back(std::move(t));
            t.reset();
            continue;
        }
        if (t) _tasks[w++] = std::move(t);
    }
    _tasks.resize(w);
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const auto& t : _tasks)
        if (t && !t->stopped && !t->finished) ++n;
    return n;
}

}  // namespace engine
