#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view name) const {
    std::vector<GameObject*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->IsAlive()) continue;
        if (g->Name() == name) return g;
        const auto& ch = g->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

}  // namespace engine
