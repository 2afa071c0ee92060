// The developer's screenshot key: C saves the frame as "Screenshot_<date>_<time>.png" beside
// the persistent data directory (in its parent) once the frame has been drawn.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "game/progress/Singleton.h"

namespace game {

class ScreenShotManager : public Singleton<ScreenShotManager> {
public:
    // "Screenshot_yyyyMMdd_Hmmss.png": the hour without a leading zero.
    static std::string FileName(const engine::DateTime& time);
    // Where a screenshot taken at `time` goes for the data directory `dataDirectory`.
    static std::string ScreenshotPath(const std::string& dataDirectory, const engine::DateTime& time);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
