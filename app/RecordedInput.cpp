/*
 * Records a run's input frame by frame and plays it back. While recording, a poll captures the
 * events and the call after the frame writes them with its duration, clock and screen. While
 * replaying, the engine's frame count is the index into the record, so polling and the screen size
 * agree on the current frame.
 */
#include "RecordedInput.h"

#include "engine/app/Engine.h"

namespace app {

bool RecordingBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    // Events already in the list belong to the caller; the record takes just those the inner
    // backend appends.
    const size_t before = out.size();
    const bool running = Inner().PollEvents(out);
    // A frame that does not run (the window hidden) drops its events; so does the record.
    _frame.events.assign(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    return running;
}

void RecordingBackend::FrameRan(int64_t clock) {
    _frame.time = _engine.TimeInfo().unscaledDeltaTime;
    _frame.clock = clock;
    _frame.width = _engine.ScreenWidth();
    _frame.height = _engine.ScreenHeight();
    // The head holds the first size; a frame line only a change.
    const bool sizeChanged = _frame.width != _width || _frame.height != _height;
    WriteRecordedFrame(_file, static_cast<long long>(_engine.FrameCount()), _frame, sizeChanged);
    _width = _frame.width;
    _height = _frame.height;
    _frame.events.clear();
}

void RecordingBackend::Begin(const InputRecord& head) {
    WriteRecordHead(_file, head);
    _width = head.width;
    _height = head.height;
}

std::unique_ptr<engine::Clock> EngineClock(bool framed, RunClock& clocks) {
    // An unframed run gives its wall clock away, leaving null behind. A framed run keeps it, and
    // the raw frame pointer is good only while the returned clock lives.
    if (!framed) return std::move(clocks.wall);
    if (!clocks.wall) clocks.wall = std::make_unique<engine::SystemClock>();
    auto clock = std::make_unique<FrameClock>();
    clocks.frame = clock.get();
    return clock;
}

const RecordedFrame& ReplayBackend::Next() const {
    const size_t at = static_cast<size_t>(_engine.FrameCount());
    // With three frames, counts 0, 1 and 2 pick their own frame and 3 picks the last. An empty
    // record makes the index wrap and at() throw, so callers test for that first.
    return _record.frames.at(at < _record.frames.size() ? at : _record.frames.size() - 1);
}

bool ReplayBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    _ignored.clear();
    const bool running = Inner().PollEvents(_ignored);  // a window may still be closed
    if (_engine.FrameCount() >= _record.frames.size()) return false;
    const std::vector<engine::InputEvent>& events = Next().events;
    out.insert(out.end(), events.begin(), events.end());
    return running;
}

int ReplayBackend::ScreenWidth() const { return _record.frames.empty() ? _record.width : Next().width; }
int ReplayBackend::ScreenHeight() const { return _record.frames.empty() ? _record.height : Next().height; }

}  // namespace app
