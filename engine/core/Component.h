// A component: behaviour attached to a game object. The engine calls, in this order over its
// life: Awake (once, when its object is first active), OnEnable, Start (once, before its first
// Update), then each frame FixedUpdate (per fixed step), Update, LateUpdate, Draw and OnGUI,
// OnDisable when it or its object goes inactive, OnDestroy at the end. An exception thrown in a
// callback is logged at error level and stops only that callback.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class FieldWriter;
class GameObject;
struct RoutineTask;
class Transform;
class Engine;
struct RenderContext;

class Component : public Object {
public:
    // The per-frame phases, each with its own list of components in the engine.
    static constexpr int PHASE_FIXED_UPDATE = 0, PHASE_UPDATE = 1, PHASE_LATE_UPDATE = 2, PHASE_ON_GUI = 3;
    static constexpr int PHASE_COUNT = 4;
    static constexpr unsigned INHERITS_SETTLE = 1u << PHASE_COUNT;

    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine's first step now; later steps in the routine phase of each frame.
    // Returns an id for StopCoroutine, 0 when the routine already ended.
    uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(uint64_t id);
    void StopAllCoroutines();

    // Lifecycle callbacks; all optional. A class that leaves a frame callback as Component has it
    // is left out of that phase from the start (AddComponent compares member pointers), so an
    // override that chains to the base here is still called every frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Components that draw override this and return true from DrawsSomething().
    virtual void Draw(RenderContext&) {}
    // What drawing would settle in the world (a canvas's layout), for frames drawn by nobody:
    // play must not depend on whether a frame is watched.
    virtual void SettleWithoutDrawing() {}
    virtual bool DrawsSomething() const { return false; }
    // Rasterizes ahead the glyphs this component draws at every size it reaches while its
    // object's scale runs from `minScale` to `maxScale` times today's (labels, glyph icons).
    virtual void WarmGlyphs(float minScale, float maxScale) const {
        (void)minScale;
        (void)maxScale;
    }
    // Once on each component of a scene just built, where frames are drawn: warm what play will
    // draw beyond the scene's first look (an animator: its labels over the scales it plays).
    virtual void WarmAhead() const {}
    // The key values a printed scene tree shows for this component; none by default.
    virtual void DescribeFields(FieldWriter&) const {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    // Where the engine's lists hold this component (-1: not there), so removing it from each
    // is one step however many components there are.
    int32_t _registryIndex = -1;
    int32_t _drawIndex = -1;
    int32_t _settleIndex = -1;
    int32_t _startIndex = -1;
    int32_t _batchIndex = -1;
    int32_t _phaseIndex[PHASE_COUNT] = {-1, -1, -1, -1};
    uint8_t _inheritedPhases = 0;  // frame callbacks the class leaves as Component has them (bit per phase, then settling)
    std::vector<Component*>* _batchList = nullptr;  // the batch waiting to wake it, or the one waking it
    RoutineTask* _firstRoutine = nullptr;  // the routines running with this component as host
};

}  // namespace engine
