// Makes a builder's objects wait for their Awake until the builder has set their fields, as
// loaded content would. Uses the batch already open (every scene build has one) and opens its
// own only when none is, so batches never nest. Closes it however the build ends.
#pragma once

#include "engine/app/Engine.h"

namespace engine {

class BuildBatch {
public:
    explicit BuildBatch(Engine& engine) : _engine(engine.InBatch() ? nullptr : &engine) {
        if (_engine) _engine->BeginBatch();
    }
    ~BuildBatch() {
        if (_engine) _engine->EndBatch();
    }
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

private:
    Engine* _engine;
};

}  // namespace engine
