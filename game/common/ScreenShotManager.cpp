#include "game/common/ScreenShotManager.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace game {
namespace {

engine::Routine CaptureAtEndOfFrame() {
    co_await engine::EndOfFrame();
    engine::Engine& e = engine::Engine::Current();
    const engine::DateTime now = engine::DateTime::FromTicks(e.WallClock().NowTicks());
    e.RequestScreenshot(ScreenShotManager::ScreenshotPath(e.DataDirectory(), now));
    engine::Log::Info("Screen Shot Captured");
}

}  // namespace

std::string ScreenShotManager::FileName(const engine::DateTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "Screenshot_%04d%02d%02d_%d%02d%02d.png", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::string ScreenShotManager::ScreenshotPath(const std::string& dataDirectory, const engine::DateTime& time) {
    std::filesystem::path dir(dataDirectory);
    // "a/b/" names the same directory as "a/b": its parent is "a".
    if (!dir.has_filename()) dir = dir.parent_path();
    return (dir.parent_path() / FileName(time)).string();
}

void ScreenShotManager::Start() { engine::Log::Info(GetGameObject().GetEngine().DataDirectory()); }

void ScreenShotManager::LateUpdate() {
    if (GetGameObject().GetEngine().Input().GetKeyDown(engine::Key::C)) StartCoroutine(CaptureAtEndOfFrame());
}

}  // namespace game
