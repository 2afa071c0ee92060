// Templates: named builders of fresh object trees. Two references to the same template are the
// same template; identity is the shared pointer. Fields the game's authored names call
// "...Prefab" (_groupPrefabs, _feedbackWordPrefab) hold templates: one idea, one type.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/core/Recycler.h"

namespace engine {

class GameObject;

struct Template {
    std::string name;
    // Builds the tree under `parent` (nullptr: at the scene root) and returns its root.
    Function<GameObject*(GameObject* parent)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

// Every game scene makes its panels' templates again; their memory is recycled.
inline TemplateRef MakeTemplate(std::string name, Function<GameObject*(GameObject*)> build) {
    return std::allocate_shared<const Template>(RecyclingAllocator<Template>(), Template{std::move(name), std::move(build)});
}

}  // namespace engine
