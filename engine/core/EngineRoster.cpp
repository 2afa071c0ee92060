#include "engine/core/EngineRoster.h"

#include <algorithm>

#include "engine/core/InsertAt.h"

namespace engine {

void EngineRoster::Add(const Engine& engine, uint64_t serial, void* item) {
    auto list = std::find_if(_lists.begin(), _lists.end(), [&](const PerEngine& l) { return l.engine == &engine; });
    if (list == _lists.end()) {
        _lists.push_back({&engine, {}});
        list = _lists.end() - 1;
    }
    List& items = list->items;
    const auto at = std::lower_bound(items.begin(), items.end(), serial,
                                     [](const Entry& e, uint64_t s) { return e.first < s; });
    if (at == items.end() || at->second != item) InsertAt(items, static_cast<size_t>(at - items.begin()), Entry{serial, item});
}

void EngineRoster::Remove(const Engine& engine, void* item) {
    for (auto it = _lists.begin(); it != _lists.end(); ++it) {
        if (it->engine != &engine) continue;
        std::erase_if(it->items, [item](const Entry& e) { return e.second == item; });
        if (it->items.empty()) _lists.erase(it);
        return;
    }
}

const EngineRoster::List* EngineRoster::Of(const Engine& engine) const {
    for (const PerEngine& l : _lists)
        if (l.engine == &engine) return &l.items;
    return nullptr;
}

}  // namespace engine
