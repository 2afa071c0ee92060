/*
 * Builds waiting and tweening routines out of callbacks, and runs them on a component that can
 * remove itself afterwards. The static functions hold the timing logic; the instance methods wrap
 * the caller's finished callback with Finisher, pass it to the matching static function and start
 * the result. When that routine ends, the wrapper leads to FinishAndDestroy, which runs the
 * callback first and then removes the runner or its whole object if auto-destruct is set. The
 * float tweens, angles included, all end up in TweenBy, and the vector and rotation ones are float
 * tweens from 0 to 1 whose value is mapped on each frame.
 */
#include "game/common/SimpleCoroutine.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Routine;

namespace game {

namespace {
// Both overloads skip an empty callback, which makes the frame and finished callbacks optional
// throughout; tests and speed functions don't pass through here.
void Call(const SimpleCoroutine::Action& action) {
    if (action) action();
}
void Call(const SimpleCoroutine::FloatAction& action, float value) {
    if (action) action(value);
}
SimpleCoroutine::SpeedFunction ConstantSpeed(float speed) {
    return [speed](float) { return speed; };
}

// From start to end, one `next` value a frame; ends on reaching or passing the end. `next` is held
// in the routine's own (recycled) frame, so a large one costs no allocation of its own.
template <class Next>
Routine TweenBy(float start, float end, SimpleCoroutine::FloatAction onCallOnFrame, SimpleCoroutine::Action onFinished,
                Next next) {
    // denorm_min is the smallest positive float, so this holds only when the ends are equal. The
    // finished callback then runs without any value being reported.
    if (std::fabs(start - end) < std::numeric_limits<float>::denorm_min()) {
        Call(onFinished);
        co_return;
    }
    float value = start;
    for (;;) {
        // The step comes before the wait, so the start value itself isn't reported first. From 0
        // to 1 in steps of 0.4 the callback gets 0.4, 0.8 and then 1.
        value = next(value);
        // The direction is taken from start and end, not from the current value, so a `next` that
        // moves the other way (as the angle tween may) doesn't end the tween early. An overshoot
        // is reported as exactly `end`.
        if ((start < end && value >= end) || (start > end && value <= end)) {
            Call(onCallOnFrame, end);
            Call(onFinished);
            co_return;
        }
        Call(onCallOnFrame, value);
        co_await engine::NextFrame();
    }
}

// One step towards the end at the speed the function gives for the current value.
struct TowardsAtSpeed {
    float end;
    SimpleCoroutine::SpeedFunction speed;
    float operator()(float value) const {
        // The speed is asked for again on every step, so it may vary with the value. Speed 2 in a
        // frame of 0.05 s moves at most 0.1.
        return engine::mathf::MoveTowards(value, end, speed(value) * engine::Time::DeltaTime());
    }
};
}  // namespace

SimpleCoroutine* SimpleCoroutine::Create(engine::GameObject* go, bool autoDestruct) {
    SimpleCoroutine* runner = nullptr;
    if (engine::IsLive(go)) {
        runner = go->AddComponent<SimpleCoroutine>();
    } else {
        engine::GameObject* own = engine::Engine::Current().CreateGameObject("SimpleCoroutine");
        runner = own->AddComponent<SimpleCoroutine>();
        // Tells FinishAndDestroy that the object exists only for this runner and has to go with
        // it; on a borrowed object just the component is removed.
        runner->_isMineSceneObject = true;
    }
    runner->_autoDestruct = autoDestruct;
    return runner;
}

// ------------------------------------------------------------------ factories

Routine SimpleCoroutine::CallCoroutineForEveryFrameEnumerator(Test terminateFunc, Action frameFunction,
                                                              Action onFinished) {
    // Without a test nothing could end the loop below, so an empty one is refused before the first
    // frame.
    if (!terminateFunc) throw engine::InvalidOperationError("Terminate Action important to Call this Coroutine");
    for (;;) {
        // The test comes before the frame function: if it is true at the outset, the frame
        // function never runs and the finished callback follows at once.
        if (terminateFunc()) {
            Call(onFinished);
            co_return;
        }
        Call(frameFunction);
        co_await engine::NextFrame();
    }
}

Routine SimpleCoroutine::WaitUntilEnumerator(Test condition, Action completed) {
    if (!condition) throw engine::InvalidOperationError("WaitUntil needs a condition");
    while (!condition()) co_await engine::NextFrame();
    // Reached without waiting a frame if the condition already held on the first check.
    Call(completed);
}

Routine SimpleCoroutine::DelayEnumerator(float delay, Action onFinished) {
    co_await engine::Seconds(delay);
    Call(onFinished);
}

Routine SimpleCoroutine::ForDelayEnumerator(float delay, int count, Action onFrame, Action onFinished,
                                            bool delayStart) {
    // With count 3 and a delay of 1 s, delayStart calls onFrame at about 1, 2 and 3 s and finishes
    // together with the last call. Without it the calls come at 0, 1 and 2 s and the finish at 3
    // s. A count of 0 or less finishes at once.
    for (int i = 0; i < count; ++i) {
        if (delayStart) {
            co_await engine::Seconds(delay);
            Call(onFrame);
        } else {
            Call(onFrame);
            co_await engine::Seconds(delay);
        }
    }
    Call(onFinished);
}

Routine SimpleCoroutine::LerpNormalizedEnumerator(FloatAction onCallOnFrame, Action onFinished, float lerpSpeed,
                                                  float startNormalized, float targetNormalized) {
    float value = startNormalized;
    for (;;) {
        // Each frame covers a share of the way still left, so the steps shrink. The clamp keeps a
        // long frame from jumping past the target. From 0 towards 2 with a share of 0.25 the value
        // goes 0.5, 0.875, then 1.156, which is reported as 1.
        value += (targetNormalized - value) * engine::mathf::Clamp01(lerpSpeed * engine::Time::DeltaTime());
        if (value >= 1.0f) {
            Call(onCallOnFrame, 1.0f);
            Call(onFinished);
            co_return;
        }
        Call(onCallOnFrame, value);
        co_await engine::NextFrame();
    }
}

Routine SimpleCoroutine::CoroutineEnumerator(Routine coroutine, Action completed) {
    co_await coroutine;
    Call(completed);
}

Routine SimpleCoroutine::MergeSequence(std::vector<Routine> coroutines, Action completed, float delayBetween) {
    for (Routine& routine : coroutines) {
        // The routines are awaited strictly in list order. The pause follows the last one too, so
        // two routines with 0.5 s between them add a full second before `completed`. An empty list
        // completes at once.
        co_await routine;
        if (delayBetween > 0) co_await engine::Seconds(delayBetween);
    }
    Call(completed);
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, FloatAction onCallOnFrame,
                                               Action onFinished, float speed) {
    // Awaited routines are built into a local first: GCC 12 destroys the temporaries of a
    // co_await expression twice when they own heap data.
    Routine tween = MoveTowardsEnumerator(start, end, std::move(onCallOnFrame), std::move(onFinished),
                                          ConstantSpeed(speed));
    co_await tween;
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, FloatAction onCallOnFrame,
                                               Action onFinished, SpeedFunction speed) {
    // TowardsAtSpeed calls the function without testing it, so an empty one is replaced here by
    // one unit per second.
    if (!speed) speed = ConstantSpeed(1.0f);
    Routine tween =
        TweenBy(start, end, std::move(onCallOnFrame), std::move(onFinished), TowardsAtSpeed{end, std::move(speed)});
    co_await tween;
}

Routine SimpleCoroutine::MoveTowardsAngleEnumerator(float start, float end, FloatAction onCallOnFrame,
                                                    Action onFinished, float speed) {
    engine::Function<float(float)> next = [end, speed](float value) {
        const float maxStep = speed * engine::Time::DeltaTime();
        // The shorter way round; the value itself is never wrapped.
        const float delta = engine::mathf::DeltaAngle(value, end);
        // Returning `end` itself is what lets TweenBy finish, since the unwrapped value may be a
        // full turn away from it. From 350 to 10 in steps of 5 the values are 355, 360, 365, 370
        // and then 10.
        if (-maxStep < delta && delta < maxStep) return end;
        return engine::mathf::MoveTowards(value, value + delta, maxStep);
    };
    Routine tween = Tween(start, end, std::move(onCallOnFrame), std::move(onFinished), std::move(next));
    co_await tween;
}

Routine SimpleCoroutine::Tween(float start, float end, FloatAction onCallOnFrame, Action onFinished,
                               engine::Function<float(float)> next) {
    // Not a coroutine itself: it hands back the routine TweenBy makes, with the step function
    // stored inside it.
    return TweenBy(start, end, std::move(onCallOnFrame), std::move(onFinished), std::move(next));
}

// ------------------------------------------------------------------ on this runner

SimpleCoroutine::Action SimpleCoroutine::Finisher(Action onFinished) {
    // Holds a reference that can be checked rather than a bare `this`, as the runner may be gone
    // when the routine ends; the caller's callback is then skipped as well. The wrapper is never
    // empty, so auto-destruct works even without a finished callback.
    return [self = engine::Ref<SimpleCoroutine>(this), onFinished = std::move(onFinished)]() {
        if (SimpleCoroutine* runner = self.Get()) runner->FinishAndDestroy(onFinished);
    };
}

void SimpleCoroutine::FinishAndDestroy(const Action& onFinished) {
    // Taken before the callback, because afterwards `this` may no longer be valid to look at.
    // Since _autoDestruct is read after the callback, a callback can still change it with
    // SetAutoDestruct.
    const engine::Ref<SimpleCoroutine> self(this);
    Call(onFinished);
    // The callback may have removed this runner (or its object) already.
    if (!self || !_autoDestruct) return;
    engine::Engine& engine = GetGameObject().GetEngine();
    // Nothing below may touch a member: the runner is gone once these return.
    if (_isMineSceneObject)
        engine.DestroyImmediate(&GetGameObject());
    else
        engine.DestroyImmediate(this);
}

// Like the other starters below, this gives the finished callback to Finisher. An auto-destructing
// runner goes with the first of its routines to finish, so it suits one routine at a time.
void SimpleCoroutine::CallCoroutineForEveryFrame(Test terminateFunc, Action frameFunction, Action onFinished) {
    StartCoroutine(CallCoroutineForEveryFrameEnumerator(std::move(terminateFunc), std::move(frameFunction),
                                                        Finisher(std::move(onFinished))));
}

void SimpleCoroutine::Delay(float delay, Action onFinished) {
    StartCoroutine(DelayEnumerator(delay, Finisher(std::move(onFinished))));
}

void SimpleCoroutine::WaitUntil(Test condition, Action action) {
    StartCoroutine(WaitUntilEnumerator(std::move(condition), Finisher(std::move(action))));
}

void SimpleCoroutine::ForDelay(float delay, int count, Action onFrame, Action onFinished, bool delayStart) {
    StartCoroutine(
        ForDelayEnumerator(delay, count, std::move(onFrame), Finisher(std::move(onFinished)), delayStart));
}

void SimpleCoroutine::LerpNormalized(FloatAction onCallOnFrame, Action onFinished, float lerpSpeed,
                                     float startNormalized, float targetNormalized) {
    StartCoroutine(LerpNormalizedEnumerator(std::move(onCallOnFrame), Finisher(std::move(onFinished)), lerpSpeed,
                                            startNormalized, targetNormalized));
}

void SimpleCoroutine::Coroutine(Routine coroutine, Action completed) {
    StartCoroutine(CoroutineEnumerator(std::move(coroutine), Finisher(std::move(completed))));
}

void SimpleCoroutine::MoveTowards(float start, float end, FloatAction onCallOnFrame, Action onFinished,
                                  float speed) {
    // The callback is passed on unwrapped, because the overload taking a speed function applies
    // Finisher; wrapping here too would run the removal twice.
    MoveTowards(start, end, std::move(onCallOnFrame), std::move(onFinished), ConstantSpeed(speed));
}

void SimpleCoroutine::MoveTowards(float start, float end, FloatAction onCallOnFrame, Action onFinished,
                                  SpeedFunction speed) {
    StartCoroutine(MoveTowardsEnumerator(start, end, std::move(onCallOnFrame), Finisher(std::move(onFinished)),
                                         std::move(speed)));
}

void SimpleCoroutine::MoveTowards(engine::Vector3 start, engine::Vector3 end, VectorAction onFrame,
                                  Action onFinished, float speed) {
    // The speed is in units of distance per second and is turned into a share of the way: 10 units
    // at speed 5 give 0.5 per second, so about 2 s.
    const float distance = engine::Vector3::Distance(start, end);
    // A zero-length way is covered in the first frame in which time passes, never with a
    // division by zero (which would stall the tween on NaN while time stands still).
    const float normalizedSpeed =
        distance > 0 ? std::fmin(speed / distance, std::numeric_limits<float>::max()) : std::numeric_limits<float>::max();
    auto onValue = [onFrame = std::move(onFrame), start, end](float n) {
        if (!onFrame) return;
        // The last frame hands over `end` itself, so rounding in the interpolation can't leave the
        // result slightly off.
        onFrame(n >= 1.0f ? end : start + (end - start) * engine::mathf::Clamp01(n));
    };
    MoveTowards(0.0f, 1.0f, std::move(onValue), std::move(onFinished), normalizedSpeed);
}

void SimpleCoroutine::MoveTowards(engine::Quaternion start, engine::Quaternion end, RotationAction onFrame,
                                  Action onFinished, float normalizedSpeed) {
    // The speed here is a share of the turn per second, whatever its angle: 0.5 takes about 2 s
    // for a small turn and a large one alike.
    auto onValue = [onFrame = std::move(onFrame), start, end](float n) {
        if (onFrame) onFrame(engine::Quaternion::Lerp(start, end, n));
    };
    MoveTowards(0.0f, 1.0f, std::move(onValue), std::move(onFinished), normalizedSpeed);
}

void SimpleCoroutine::MoveTowardsAngle(float start, float end, FloatAction onCallOnFrame, Action onFinished,
                                       float speed) {
    StartCoroutine(MoveTowardsAngleEnumerator(start, end, std::move(onCallOnFrame),
                                              Finisher(std::move(onFinished)), speed));
}

void SimpleCoroutine::StopCoroutineManually() {
    // Stopping comes first because FinishAndDestroy may destroy this runner, after which no member
    // may be used. The empty callback leaves only its removal step.
    StopAllCoroutines();
    FinishAndDestroy(nullptr);
}

}  // namespace game
