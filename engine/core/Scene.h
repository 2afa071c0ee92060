// A scene: the root objects of one loaded level, owned. Scenes are registered by name with a
// builder and loaded in place of the current one from the next frame on; objects marked to
// survive loads live in the persistent scene instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Recycler.h"

namespace engine {

class GameObject;
// Lists of owned objects; their storage is recycled as objects come and go.
using ObjectList = std::vector<std::unique_ptr<GameObject>, RecyclingAllocator<std::unique_ptr<GameObject>>>;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    // Every scene load makes one and drops the last.
    static void* operator new(std::size_t size) { return Recycler::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Recycler::Free(p, size); }
    const std::string& Name() const { return _name; }
    const ObjectList& Roots() const { return _roots; }
    // First root, or any object below, with this name; nullptr when missing.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class Engine;
    std::string _name;
    ObjectList _roots;
};

using SceneBuilder = Function<void(Scene&)>;

}  // namespace engine
