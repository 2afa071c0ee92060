// Base of the components that exist once for the whole run. The first one created wins: it
// becomes Instance(), its object survives scene loads and its OnInit() runs once. A later copy
// (a scene may hold one so that it also runs on its own) removes its whole object at the end
// of the frame and stays disabled until then, so it never acts as a second instance.
#pragma once

#include "engine/core/Component.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    // The live instance, or null. Reads null again once the instance is destroyed (for example
    // with the engine that held it), so the next engine's first copy wins anew.
    static T* Instance() { return _instance.Get(); }

    void Awake() final {
        if (T* current = _instance.Get()) {
            if (current != this) {
                SetEnabled(false);
                engine::Destroy(&GetGameObject());
            }
            return;
        }
        _instance = static_cast<T*>(this);
        GetGameObject().DontDestroyOnLoad();
        OnInit();
    }

protected:
    virtual void OnInit() {}

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
