// Our interface to the engine maker's ad service: whether it works on this device, start-up
// with a game id, readiness per placement (the empty name is the default placement), a show
// with a result callback, and whether an ad is on screen. One service is installed at a time;
// without one nothing is supported or ready.
#pragma once

#include <string>

#include "engine/core/Function.h"

namespace game {

class PlatformAdService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using ResultCallback = engine::Function<void(ShowResult)>;  // no allocation for its captures

    virtual ~PlatformAdService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // The callback, when given, runs once on the main thread when the ad has ended.
    virtual void Show(const std::string& placement, ResultCallback callback) = 0;
    virtual bool IsShowing() const = 0;

    static PlatformAdService* Current() { return _current; }
    static void Install(PlatformAdService* service) { _current = service; }

private:
    static inline PlatformAdService* _current = nullptr;
};

}  // namespace game
