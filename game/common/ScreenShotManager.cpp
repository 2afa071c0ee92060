/*
 * The key press makes LateUpdate start a routine that waits for the end of the frame and only then
 * reads the clock and asks the engine for the picture. The path comes from static functions that
 * take the directory and time as arguments, so they depend on no engine state. Start merely logs
 * the data directory.
 */
#include "game/common/ScreenShotManager.h"

#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Folders.h"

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
    // Hour 9, minute 5, second 7 ends in "_90507.png"; two shots within one second share a name.
    std::snprintf(buffer, sizeof buffer, "Screenshot_%04d%02d%02d_%d%02d%02d.png", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::string ScreenShotManager::ScreenshotPath(const std::string& dataDirectory, const engine::DateTime& time) {
    namespace Folders = engine::Folders;
    std::string dir = dataDirectory;
    // "a/b/" names the same directory as "a/b": its parent is "a".
    if (Folders::FileName(dir).empty()) dir = Folders::Parent(dir);
    return Folders::Join(Folders::Parent(dir), FileName(time));
}

void ScreenShotManager::Start() { engine::Log::Info(GetGameObject().GetEngine().DataDirectory()); }

void ScreenShotManager::LateUpdate() {
    if (GetGameObject().GetEngine().Input().GetKeyDown(engine::Key::C)) StartCoroutine(CaptureAtEndOfFrame());
}

}  // namespace game
