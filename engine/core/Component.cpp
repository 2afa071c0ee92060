#include "engine/core/Component.h"

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Component::~Component() {
    // Destruction stops a host's routines first; should one be left, it must not point here.
    for (RoutineTask* t = _firstRoutine; t;) {
        RoutineTask* next = t->nextOfHost;
        t->host = nullptr;
        t->prevOfHost = t->nextOfHost = nullptr;
        t = next;
    }
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsAlive() && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || !IsAlive()) return;
    Engine& e = _gameObject->GetEngine();
    if (enabled) {
        e.NotifyActivation(this, true);
        if (_awoken && !_started) e.QueueStart(this);
    } else {
        e.NotifyActivation(this, false);
    }
}

uint64_t Component::StartCoroutine(Routine routine) {
    if (!IsAlive() || !_gameObject->ActiveInHierarchy())
        throw InvalidOperationError("cannot start a routine on " + Name() + ": its object is inactive");
    return _gameObject->GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(uint64_t id) { _gameObject->GetEngine().Routines().Stop(id); }
void Component::StopAllCoroutines() { _gameObject->GetEngine().Routines().StopAll(this); }

}  // namespace engine
