// Timed routines and tweens. The static factories only build a routine for another routine to
// wait on; the instance operations start one on this runner and, when it ends, call the
// caller's finished callback and then remove an auto-destructing runner.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class SimpleCoroutine : public engine::Component {
public:
    // Callbacks hold their captures without a heap allocation of their own (see engine::Function).
    using Action = engine::Function<void()>;
    using Test = engine::Function<bool()>;
    using FloatAction = engine::Function<void(float)>;
    using SpeedFunction = engine::Function<float(float)>;
    using VectorAction = engine::Function<void(engine::Vector3)>;
    using RotationAction = engine::Function<void(engine::Quaternion)>;

    // A runner on `go` when it is a live object, otherwise on a new object of its own.
    static SimpleCoroutine* Create(engine::GameObject* go, bool autoDestruct);

    bool IsMineSceneObject() const { return _isMineSceneObject; }
    bool AutoDestruct() const { return _autoDestruct; }
    void SetAutoDestruct(bool autoDestruct) { _autoDestruct = autoDestruct; }

    // --- routines for another routine to wait on
    static engine::Routine CallCoroutineForEveryFrameEnumerator(Test terminateFunc, Action frameFunction,
                                                                Action onFinished);
    static engine::Routine WaitUntilEnumerator(Test condition, Action completed);
    static engine::Routine DelayEnumerator(float delay, Action onFinished);
    static engine::Routine ForDelayEnumerator(float delay, int count, Action onFrame, Action onFinished,
                                              bool delayStart);
    static engine::Routine LerpNormalizedEnumerator(FloatAction onCallOnFrame, Action onFinished, float lerpSpeed,
                                                    float startNormalized, float targetNormalized);
    static engine::Routine CoroutineEnumerator(engine::Routine coroutine, Action completed);
    static engine::Routine MergeSequence(std::vector<engine::Routine> coroutines, Action completed,
                                         float delayBetween);
    static engine::Routine MoveTowardsEnumerator(float start, float end, FloatAction onCallOnFrame,
                                                 Action onFinished, float speed);
    static engine::Routine MoveTowardsEnumerator(float start, float end, FloatAction onCallOnFrame,
                                                 Action onFinished, SpeedFunction speed);
    static engine::Routine MoveTowardsAngleEnumerator(float start, float end, FloatAction onCallOnFrame,
                                                      Action onFinished, float speed);

    // --- routines on this runner
    void CallCoroutineForEveryFrame(Test terminateFunc, Action frameFunction, Action onFinished);
    void Delay(float delay, Action onFinished);
    void WaitUntil(Test condition, Action action);
    void ForDelay(float delay, int count, Action onFrame, Action onFinished, bool delayStart);
    void LerpNormalized(FloatAction onCallOnFrame, Action onFinished, float lerpSpeed, float startNormalized,
                        float targetNormalized);
    void Coroutine(engine::Routine coroutine, Action completed);
    void MoveTowards(float start, float end, FloatAction onCallOnFrame, Action onFinished, float speed);
    void MoveTowards(float start, float end, FloatAction onCallOnFrame, Action onFinished, SpeedFunction speed);
    void MoveTowards(engine::Vector3 start, engine::Vector3 end, VectorAction onFrame, Action onFinished,
                     float speed);
    void MoveTowards(engine::Quaternion start, engine::Quaternion end, RotationAction onFrame, Action onFinished,
                     float normalizedSpeed);
    void MoveTowardsAngle(float start, float end, FloatAction onCallOnFrame, Action onFinished, float speed);
    // Stops every routine here without their callbacks; an auto-destructing runner goes too.
    void StopCoroutineManually();

private:
    // From start to end, one `next` value a frame; ends on reaching or passing the end.
    static engine::Routine Tween(float start, float end, FloatAction onCallOnFrame, Action onFinished,
                                 engine::Function<float(float)> next);
    // What the routines call in place of the caller's finished callback.
    Action Finisher(Action onFinished);
    void FinishAndDestroy(const Action& onFinished);

    bool _isMineSceneObject = false;
    bool _autoDestruct = false;
};

}  // namespace game
