// A game object: a name, an active flag, a transform, components and children, all owned.
// Active in the hierarchy only when it and every parent are active. Created through Engine or
// Instantiate; removed with Destroy (end of frame) or DestroyImmediate (at once).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Engine;

// A name objects can share: a template makes its long names once, so that making an object of it
// copies no text (a name past the short-string size would otherwise allocate each time).
using ObjectName = std::shared_ptr<const std::string>;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(Engine& engine, ObjectName name);
    ~GameObject() override;

    static ObjectName MakeName(std::string name);
    // A name for a new object: long ones (beyond what a string holds in place) are shared with
    // the objects that had the same name before, so building a scene again does not copy them.
    static ObjectName NameFor(std::string_view name);

    const std::string& Name() const { return *_name; }
    void SetName(std::string name) { _name = MakeName(std::move(name)); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Engine& GetEngine() const { return _engine; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: to the scene's root). Keeps the world position
    // when asked; keeping it is the default, since a re-parented object should not jump.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const ObjectList& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* Child(int index) const { return _children.at(static_cast<size_t>(index)).get(); }
    // A direct child by name, or a path "a/b/c"; nullptr when missing.
    GameObject* Find(std::string_view path) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        T* raw = new T(std::forward<A>(args)...);
        Adopt(raw, InheritedPhases<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (T* t = As<T>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : _children)
            if (ch->IsAlive())
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T, class Allocator>
    void GetComponentsInChildren(std::vector<T*, Allocator>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && t->IsAlive()) out.push_back(t);
        for (const auto& ch : _children)
            if (ch->IsAlive()) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_parent)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // The frame callbacks (and settling) T is known to leave as Component has them, so the engine
    // need not call them even once. A callback T overrides out of reach (private) counts as overridden.
    template <class T>
    static constexpr uint8_t InheritedPhases() {
        using Callback = void (Component::*)();
        uint8_t bits = 0;
        if constexpr (requires { &T::FixedUpdate; })
            if (std::is_same_v<decltype(&T::FixedUpdate), Callback>) bits |= 1u << Component::PHASE_FIXED_UPDATE;
        if constexpr (requires { &T::Update; })
            if (std::is_same_v<decltype(&T::Update), Callback>) bits |= 1u << Component::PHASE_UPDATE;
        if constexpr (requires { &T::LateUpdate; })
            if (std::is_same_v<decltype(&T::LateUpdate), Callback>) bits |= 1u << Component::PHASE_LATE_UPDATE;
        if constexpr (requires { &T::OnGUI; })
            if (std::is_same_v<decltype(&T::OnGUI), Callback>) bits |= 1u << Component::PHASE_ON_GUI;
        if constexpr (requires { &T::SettleWithoutDrawing; })
            if (std::is_same_v<decltype(&T::SettleWithoutDrawing), Callback>) bits |= Component::INHERITS_SETTLE;
        return bits;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>, RecyclingAllocator<std::unique_ptr<Component>>>;
    const ComponentList& Components() const { return _components; }

    // Survives scene loads (moves to the persistent scene). Root objects only, as in the original
    // engine; a child's root is moved instead.
    void DontDestroyOnLoad();

private:
    // Nothing derives from a final class, so its exact type decides without a cast's search of
    // the class tree (layout asks for rectangles thousands of times while a scene is built).
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }

    friend class Engine;
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    // Owns `c`, just made with new, from here on, even when attaching it fails; the one place
    // AddComponent's owning code is compiled.
    void Adopt(Component* c, uint8_t inheritedPhases);
    void PropagateActive(bool nowActive);
    void BeginDestroy();  // callbacks of the whole subtree
    std::unique_ptr<Component> DetachComponent(Component* c);

    Engine& _engine;
    ObjectName _name;
    Transform _transform;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    bool _pendingDestroy = false;
    ComponentList _components;
    ObjectList _children;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
