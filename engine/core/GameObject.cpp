#include "engine/core/GameObject.h"

#include <algorithm>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/InsertAt.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : GameObject(engine, MakeName(std::move(name))) {}

GameObject::GameObject(Engine& engine, ObjectName name)
    : _engine(engine), _name(name ? std::move(name) : MakeName({})), _transform(*this) {}

ObjectName GameObject::MakeName(std::string name) {
    return std::allocate_shared<std::string>(RecyclingAllocator<std::string>(), std::move(name));
}

ObjectName GameObject::NameFor(std::string_view name) {
    // Bounded, should names ever be made from data: past the bound they are simply copied.
    static constexpr std::size_t MOST_SHARED = 1024;
    // Sorted by text; a few hundred names at most, so a search of a vector is all it takes.
    static std::vector<ObjectName> shared;
    static const std::size_t inPlace = std::string().capacity();
    if (name.size() <= inPlace) return MakeName(std::string(name));
    const auto it = std::lower_bound(shared.begin(), shared.end(), name,
                                     [](const ObjectName& a, std::string_view b) { return *a < b; });
    if (it != shared.end() && **it == name) return *it;
    ObjectName made = MakeName(std::string(name));
    if (shared.size() < MOST_SHARED) InsertAt(shared, static_cast<size_t>(it - shared.begin()), made);
    return made;
}

GameObject::~GameObject() {
    // Children and components go in reverse order of creation.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) {
        Component* c = _components.back().get();
        _engine.Unregister(c);
        _components.pop_back();
    }
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->_parent)
        if (!g->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
    // Snapshot: callbacks may add components or children; those handle their own state.
    const size_t nc = _components.size();
    for (size_t i = 0; i < nc && i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!c->IsAlive()) continue;
        if (!nowActive) _engine.Routines().StopAll(c);
        _engine.NotifyActivation(c, nowActive);
    }
    const size_t nch = _children.size();
    for (size_t i = 0; i < nch && i < _children.size(); ++i) {
        GameObject* ch = _children[i].get();
        if (ch->_activeSelf && ch->IsAlive()) ch->PropagateActive(nowActive);
    }
}

void GameObject::Adopt(Component* c, uint8_t inheritedPhases) {
    std::unique_ptr<Component> owned(c);
    c->_inheritedPhases = inheritedPhases;
    Attach(std::move(owned));
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    _engine.Register(raw);
    if (ActiveInHierarchy()) _engine.NotifyActivation(raw, true);
}

std::unique_ptr<Component> GameObject::DetachComponent(Component* c) {
    auto it = std::find_if(_components.begin(), _components.end(), [c](const auto& p) { return p.get() == c; });
    if (it == _components.end()) return nullptr;
    auto owned = std::move(*it);
    _components.erase(it);
    _engine.Unregister(c);
    return owned;
}

void GameObject::BeginDestroy() {
    if (_destroying) return;
    const bool wasActive = ActiveInHierarchy();
    MarkDestroying();  // references read as null from here on
    for (auto& ch : _children) ch->BeginDestroy();
    for (auto& c : _components) {
        if (c->_destroying) continue;
        _engine.Routines().StopAll(c.get());
        if (wasActive && c->_enabledCalled) {
            c->_enabledCalled = false;
            _engine.Invoke(c.get(), &Component::OnDisable, "OnDisable");
        }
        c->_destroying = true;
        if (c->_awoken) _engine.Invoke(c.get(), &Component::OnDestroy, "OnDestroy");
        _engine.Unregister(c.get());
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) throw InvalidOperationError("SetParent: " + *_name + " cannot become its own descendant");
    const Vector3 worldPos = _transform.Position();
    const Quaternion worldRot = _transform.Rotation();
    const Vector3 worldScale = _transform.LossyScale();
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = _engine.Detach(this);
    _parent = parent;
    if (parent) {
        _scene = parent->_scene;
        parent->_children.push_back(std::move(self));
    } else {
        _scene = &_engine.ActiveScene();
        _engine.ActiveScene()._roots.push_back(std::move(self));
    }
    _transform.ParentChanged();
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        const Vector3 ps = parent ? parent->GetTransform().LossyScale() : Vector3::One();
        auto d = [](float a, float b) { return b != 0.0f ? a / b : a; };
        _transform.SetLocalScale({d(worldScale.x, ps.x), d(worldScale.y, ps.y), d(worldScale.z, ps.z)});
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& ch : _children) {
        if (ch->IsAlive() && *ch->_name == head)
            return slash == std::string::npos ? ch.get() : ch->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->_parent) root = root->_parent;
    Scene& persistent = _engine.PersistentScene();
    if (root->_scene == &persistent) return;
    auto owned = _engine.Detach(root);
    if (!owned) return;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_scene = &persistent;
        for (auto& ch : g->_children) stack.push_back(ch.get());
    }
    persistent._roots.push_back(std::move(owned));
}

}  // namespace engine
