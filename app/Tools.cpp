#include "Tools.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Paths.h"
#ifndef __EMSCRIPTEN__
#include "PrintScene.h"
#include "ProgressTools.h"
#endif
#include "game/Game.h"

namespace app {

#ifdef __EMSCRIPTEN__
int RunTool(const CommandLine& cl, const std::string&, std::string& contentDir, std::string& fontDir) {
    if (!cl.desktopTool.empty()) {
        std::fprintf(stderr, "wordgame: %s is a desktop tool\n", cl.desktopTool.c_str());
        return 2;
    }
    contentDir = cl.contentDir.empty() ? FindShippedFolder("content") : cl.contentDir;
    fontDir = FindShippedFolder("fonts");
    if (contentDir.empty() || fontDir.empty()) {
        std::fprintf(stderr, "wordgame: cannot find the game's %s beside %s\n", contentDir.empty() ? "content" : "fonts",
                     ExecutableDirectory().c_str());
        return 1;
    }
    return -1;
}
#else
namespace {
int PrintPrefs(const std::string& dataDir) {
    const game::StoredPrefsReport report = game::ReportStoredPrefs(dataDir);
    std::fputs(report.out.c_str(), stdout);
    std::fputs(report.err.c_str(), stderr);
    return report.status;
}

int CheckContentFolder(const std::string& contentDir) {
    const std::vector<std::string> problems = game::CheckContent(contentDir);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) std::printf("content in %s is sound\n", contentDir.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int RunTool(const CommandLine& cl, const std::string& dataDir, std::string& contentDir, std::string& fontDir) {
    std::string error;
    if (cl.printPrefs) {
        if (!UsableDataDirectory(dataDir, false, error)) {
            std::fprintf(stderr, "wordgame: %s\n", error.c_str());
            return 1;
        }
        return PrintPrefs(dataDir);
    }
    if (cl.printStats || !cl.exportProgress.empty() || !cl.importProgress.empty()) {
        // An import may be the first thing a new device's data folder holds.
        if (!UsableDataDirectory(dataDir, !cl.importProgress.empty(), error)) {
            std::fprintf(stderr, "wordgame: %s\n", error.c_str());
            return 1;
        }
        if (cl.printStats) return PrintStats(dataDir, cl.nowGiven ? cl.nowTicks : -1);
        if (!cl.exportProgress.empty()) return ExportProgress(dataDir, cl.exportProgress);
        return ImportProgress(dataDir, cl.importProgress);
    }
    if (cl.soundReport) {
        std::fputs(game::SoundReport().c_str(), stdout);
        return 0;
    }

    contentDir = cl.contentDir.empty() ? FindShippedFolder("content") : cl.contentDir;
    if (cl.checkContent) {
        if (contentDir.empty()) {
            std::fprintf(stderr, "wordgame: cannot find the game's content beside %s\n", ExecutableDirectory().c_str());
            return 1;
        }
        return CheckContentFolder(contentDir);
    }
    fontDir = FindShippedFolder("fonts");
    if (contentDir.empty() || fontDir.empty()) {
        std::fprintf(stderr, "wordgame: cannot find the game's %s beside %s\n", contentDir.empty() ? "content" : "fonts",
                     ExecutableDirectory().c_str());
        return 1;
    }
    if (cl.listScenes) return ListScenes(contentDir);
    if (!cl.printScene.empty())
        return PrintScene(cl.printScene, contentDir, fontDir, cl.width ? cl.width : 1080, cl.height ? cl.height : 1920);
    return -1;
}
#endif

game::GameLaunch LaunchOf(const CommandLine& cl, uint64_t seed, bool heard) {
    game::GameLaunch launch;
    launch.scene = cl.scene;
    launch.category = cl.category;
    launch.daily = cl.daily;
    launch.continueGame = cl.continueGame;
    launch.ads = cl.ads;
    launch.verbose = cl.verbose;
    launch.games = cl.games;
    launch.seed = seed;
    launch.mistakeAfter = cl.mistakeAfter;
    launch.settings = cl.settings;
    launch.heard = heard;
#ifndef __EMSCRIPTEN__
    launch.registerDevelopmentScenes = game::RegisterDevelopmentScenes;
#endif
    return launch;
}

}  // namespace app
