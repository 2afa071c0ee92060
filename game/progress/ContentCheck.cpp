#include "game/progress/ContentCheck.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "game/progress/Categories.h"
#include "game/progress/ContentReader.h"
#include "game/progress/GameSettings.h"

namespace game {
namespace {

template <class T>
void CheckFile(const engine::Assets& assets, const std::string& name, std::vector<std::string>& problems) {
    const std::string path = assets.PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read (missing content?)");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document;
    try {
        document = engine::Assets::Parse(text.str(), path);
    } catch (const engine::FormatError& e) {
        problems.push_back(e.what());  // already "file:line:column: what"
        return;
    }
    ContentReader reader(path);
    T::Read(document, reader);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
}

}  // namespace

std::vector<std::string> CheckContent(const std::string& contentDir) {
    const engine::Assets assets(contentDir);
    std::vector<std::string> problems;
    CheckFile<Categories>(assets, Categories::DEFAULT_NAME, problems);
    CheckFile<GameSettings>(assets, GameSettings::DEFAULT_NAME, problems);
    return problems;
}

}  // namespace game
