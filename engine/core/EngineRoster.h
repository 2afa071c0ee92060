// Internal: things of one kind listed per engine in the order they were made (by a serial the
// caller hands in), for the cameras and the colliders. Each adds itself on enable and leaves on
// disable; an engine's list goes when it empties, so a later engine at the same address starts
// clean. One copy of this code serves every kind.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Recycler.h"

namespace engine {

class Engine;

class EngineRoster {
public:
    using Entry = std::pair<uint64_t, void*>;
    // Recycled: each scene load drops and remakes the lists.
    using List = RecycledVector<Entry>;

    void Add(const Engine& engine, uint64_t serial, void* item);
    void Remove(const Engine& engine, void* item);
    // Null when the engine has none.
    const List* Of(const Engine& engine) const;

private:
    struct PerEngine {
        const Engine* engine;
        List items;  // sorted by serial
    };
    std::vector<PerEngine> _lists;  // usually a single engine: a flat list beats a map
};

}  // namespace engine
